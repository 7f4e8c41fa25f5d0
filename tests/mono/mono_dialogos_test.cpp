// Thousands of random user actions on each dialog: no crash, no sanitizer
// report, no toolkit assertion or GTK critical, no handler that never returns.

#include <cstdio>

#include <gtest/gtest.h>

#include "Arnes.h"
#include "Mono.h"

#ifdef HAY_SUMAREA
#include "SumareaDlg.h"
#endif
#ifdef HAY_VEDAVEDIV
#include "VIZUDIZUROzo.h"
#endif
#ifdef HAY_POLIDIF
#include "PolidifDlg.h"
#endif
#ifdef HAY_CARDIPOL
#include "CardipolDlg.h"
#endif
#ifdef HAY_ECUSIS
#include "EcusisDlg.h"
#endif

namespace
{
template <typename D>
void Recorre(unsigned semilla)
{
    RegistroCajas cajas;
    RecorreAlAzar(
        [] {
            D* d = new D(nullptr);
            d->Show(true);
            return d;
        },
        OpcionesDelEntorno(semilla, 1000));
    std::printf("%zu message boxes answered\n", cajas.cajas().size());
}
}  // namespace

// One row per dialog: its own seed, so a failure replays alone.
#ifdef HAY_SUMAREA
TEST(Mono, Sumarea) { Recorre<SumareaDlg>(2101); }
#endif
#ifdef HAY_VEDAVEDIV
TEST(Mono, VEDAVEDIV) { Recorre<VIZUDIZUROzo>(3101); }
#endif
#ifdef HAY_POLIDIF
TEST(Mono, Polidif) { Recorre<PolidifDlg>(4101); }
#endif
#ifdef HAY_CARDIPOL
TEST(Mono, Cardipol) { Recorre<CardipolDlg>(5101); }
#endif
#ifdef HAY_ECUSIS
TEST(Mono, Ecusis) { Recorre<EcusisDlg>(6101); }
#endif
