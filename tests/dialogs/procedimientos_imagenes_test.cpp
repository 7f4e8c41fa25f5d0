// The pictures read from XPM without the toolkit's reader are the toolkit's own:
// the same pixels, the same mask, the same bitmap and icon.

#include <cstring>

#include <gtest/gtest.h>
#include <wx/bitmap.h>
#include <wx/icon.h>
#include <wx/image.h>

#include "Arnes.h"
#include "ProcedimientosDialogo.h"

#include "Credito.xpm"
#include "Curva.xpm"
#include "Emblema.xpm"

namespace
{
// Two characters a pixel, upper- and lower-case hex, a tab before the colour.
const char* const kDosCaracteres[] = {
    "3 2 3 2",
    ".. c None",
    "ab c #fF8000",
    "x#\tc #0000aa",
    "..abx#",
    "x#ab..",
};
// No mask colour.
const char* const kSinMascara[] = {
    "2 1 2 1",
    "a c #102030",
    "b c #FFFFFF",
    "ab",
};
// Header fields read width 2, height 1, 2 colours and 1 character a pixel, so the single row "ab"
// is one transparent pixel followed by one magenta pixel that must stay an ordinary colour.
const char* const kMagenta[] = {"2 1 2 1", "a c None", "b c #FF00FF", "ab"};
// Cases left to the toolkit: its own answers come back.
const char* const kColorDeMascara[] = {"2 1 2 1", "a c None", "b c #000001", "ab"};
// A colour given by name instead of a # value; like the table above, the expected answer is
// whatever wxImage itself reads.
const char* const kNombreDeColor[] = {"2 1 2 1", "a c red", "b c #000000", "ab"};

// One picture to check: its XPM rows and the label traced when a comparison fails.
struct CasoImagen
{
    const char* const* xpm;
    const char* nota;
};

// Each entry is read three ways below, as image, bitmap and icon; the first three come from the
// included XPM files.
const CasoImagen kImagenes[] = {
    {Emblema_xpm, "the emblem, 150 x 150 with a transparent border"},
    {Credito_xpm, "the credit picture"},
    {Curva_xpm, "the curve"},
    {kDosCaracteres, "two characters a pixel"},
    {kSinMascara, "no transparent colour"},
    {kColorDeMascara, "a real colour equal to the mask colour"},
    {kMagenta, "magenta is a colour like any other"},
    {kNombreDeColor, "a colour by name"},
};

// Compares validity, size, the RGB bytes (3 a pixel, so a 150 x 150 picture compares 67500 bytes),
// the mask colour and whether alpha exists; the size ASSERTs leave this helper before memcmp could
// read past the smaller buffer.
void MismaImagen(const wxImage& vista, const wxImage& esperada)
{
    ASSERT_EQ(vista.IsOk(), esperada.IsOk());
    // Two invalid images count as equal, since there is no data to read from them.
    if (!esperada.IsOk())
        return;
    ASSERT_EQ(vista.GetWidth(), esperada.GetWidth());
    ASSERT_EQ(vista.GetHeight(), esperada.GetHeight());
    EXPECT_EQ(std::memcmp(vista.GetData(), esperada.GetData(), size_t(3) * vista.GetWidth() * vista.GetHeight()),
              0);
    EXPECT_EQ(vista.HasMask(), esperada.HasMask());
    // HasMask has just been compared, so the mask channels are read only when the expected image
    // has a mask.
    if (esperada.HasMask())
    {
        EXPECT_EQ(vista.GetMaskRed(), esperada.GetMaskRed());
        EXPECT_EQ(vista.GetMaskGreen(), esperada.GetMaskGreen());
        EXPECT_EQ(vista.GetMaskBlue(), esperada.GetMaskBlue());
    }
    EXPECT_EQ(vista.HasAlpha(), esperada.HasAlpha());
}
}  // namespace

TEST(ImagenXpm, SameAsTheToolkitsReader)
{
    for (const CasoImagen& c : kImagenes)
    {
        SCOPED_TRACE(c.nota);
        MismaImagen(ImagenXpm(c.xpm), wxImage(c.xpm));

        // mapa comes from the code under test and suyo from wxBitmap's own XPM constructor; masks
        // are compared only as present or absent because they are distinct objects.
        const wxBitmap mapa = MapaXpm(c.xpm), suyo(c.xpm);
        ASSERT_TRUE(mapa.IsOk());
        EXPECT_EQ(mapa.GetSize(), suyo.GetSize());
        EXPECT_EQ(mapa.GetMask() != nullptr, suyo.GetMask() != nullptr);
        // Converting both bitmaps back to images lets the pixel and mask checks run on them too.
        MismaImagen(mapa.ConvertToImage(), suyo.ConvertToImage());

        // Icons are compared only by validity and size.
        const wxIcon icono = IconoXpm(c.xpm), suyoIcono(c.xpm);
        EXPECT_EQ(icono.IsOk(), suyoIcono.IsOk());
        EXPECT_EQ(icono.GetWidth(), suyoIcono.GetWidth());
        EXPECT_EQ(icono.GetHeight(), suyoIcono.GetHeight());
    }
}
