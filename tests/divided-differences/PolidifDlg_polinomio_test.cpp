/*
 * Checks the polynomial text that "Polinomio" writes in WxEdit1. Each case fills the points and a
 * fit run, may then pick a decimal item, and compares the text. Other tests cover which controls
 * open after "Polinomio", the decimal choice building the polynomial on its own, and a degree-9
 * fit. The last test reads the shown terms back with LeeTerminos and compares them with a
 * Vandermonde fit of the same run, at several decimal counts.
 */
#include <cmath>
#include <map>

#include "Coeficientes.h"
#include "Gauss.h"
#include "PolidifPrueba.h"

namespace
{
using Puntos_ = std::vector<std::pair<const char*, const char*>>;

// Example: run 2, 3 takes points (1, 2) and (2, 5), giving slope 3 and intercept -1, so the text
// is "3.0000*x^1-1.0000".
const Puntos_ kUnoMasXCuadrado = {{"0", "1"}, {"1", "2"}, {"2", "5"}};
// Run 1, 2 takes points (1, 0) and (2, 3), so the line is 3x - 3.
const Puntos_ kXCuadradoMenosUno = {{"1", "0"}, {"2", "3"}, {"3", "8"}};

struct CasoPolinomio
{
    const char* nombre;
    Puntos_ puntos;
    std::vector<const char*> ajuste;
    // Item n shows n + 2 decimals: item 0 gives 2, item 4 gives 6, item 10 gives 12.
    int decimales;  // item of WxChoice3 chosen after "Polinomio", -1 none
    const char* texto;
};

const CasoPolinomio kCasos[] = {
    {"1 + x^2 sin decimales elegidos", kUnoMasXCuadrado, {"1", "2", "3"}, -1, "1.0000*x^2+1.0000"},
    {"1 + x^2 con 6 decimales", kUnoMasXCuadrado, {"1", "2", "3"}, 4, "1.000000*x^2+1.000000"},
    {"con 2 decimales", kUnoMasXCuadrado, {"1", "2", "3"}, 0, "1.00*x^2+1.00"},
    {"con 12 decimales", kUnoMasXCuadrado, {"1", "2", "3"}, 10, "1.000000000000*x^2+1.000000000000"},
    {"la recta por los puntos 2 y 3", kUnoMasXCuadrado, {"2", "3"}, -1, "3.0000*x^1-1.0000"},
    {"2.9 se lee 2", kUnoMasXCuadrado, {"2.9", "3"}, -1, "3.0000*x^1-1.0000"},
    {"x^2 - 1 por 1 y 2", kXCuadradoMenosUno, {"1", "2"}, -1, "3.0000*x^1-3.0000"},
    {"x^2 - 1 por 1, 2 y 3", kXCuadradoMenosUno, {"1", "2", "3"}, -1, "1.0000*x^2-1.0000"},
    {"una constante", {{"1", "7"}, {"2", "7"}}, {"1", "2"}, -1, "7.0000"},
    {"todo cero", {{"1", "0"}, {"2", "0"}}, {"1", "2"}, -1, "0.0000"},
    // two equal x: no message, the coefficients are what the division gives
    {"x repetida", {{"1", "1"}, {"1", "2"}}, {"1", "2"}, -1, "inf*x^1-inf"},
};
} // namespace

// The polynomial through the chosen run, from the highest power down.
TEST_F(PruebaPolidif, PolinomioPorElTramo)
{
    for (const CasoPolinomio& c : kCasos)
    {
        SCOPED_TRACE(c.nombre);
        // "Nuevos Datos" is pressed only when it is enabled, so every case starts from an empty
        // point table.
        if (Habilitado(dlg, "WxButton3"))
            Pulsa(dlg, "WxButton3");
        // With no item selected, a case with -1 sees the default of 4 decimals.
        Control<wxChoice>(dlg, "WxChoice3")->SetSelection(wxNOT_FOUND);  // as at start
        Polinomio(c.puntos, c.ajuste);
        if (c.decimales >= 0)
            EligeOpcion(dlg, "WxChoice3", c.decimales);
        EXPECT_EQ(Texto(dlg, "WxEdit1"), U(c.texto));
        EXPECT_TRUE(Mensajes().empty());
    }
}

// What "Polinomio" opens and closes.
TEST_F(PruebaPolidif, EstadosTrasPolinomio)
{
    UnoMasXCuadrado();
    const struct
    {
        const char* nombre;
        bool habilitado;
    } estados[] = {
        {"WxButton6", false},  {"WxButton9", true},      {"WxStaticText1", true}, {"WxStaticText4", true},
        {"WxButton7", true},   {"WxEdit2", true},        {"WxEdit1", true},       {"WxStaticText10", true},
        {"WxChoice3", true},   {"WxButton10", true},     {"WxEdit3", false},      {"WxButton8", false},
    };
    for (const auto& e : estados)
        EXPECT_EQ(Habilitado(dlg, e.nombre), e.habilitado) << e.nombre;
    EXPECT_FALSE(Visible(dlg, "WxEdit7"));
    EXPECT_FALSE(GridTabla()->IsShown());
    // the difference table is untouched
    EXPECT_EQ(Columna(GridY(), 1), Textos({"1.0000000", "3.0000000", " "}));
}

// The decimal choice, open since "Diferencias", builds the first polynomial itself.
TEST_F(PruebaPolidif, DecimalesAntesDePolinomio)
{
    Puntos(kUnoMasXCuadrado);
    Pulsa(dlg, "WxButton2");
    Ajuste({"1", "2", "3"});
    EligeOpcion(dlg, "WxChoice3", 1);
    EXPECT_EQ(Texto(dlg, "WxEdit1"), wxT("1.000*x^2+1.000"));
    EXPECT_FALSE(Habilitado(dlg, "WxButton6"));
    EXPECT_TRUE(Habilitado(dlg, "WxButton10"));
    EXPECT_TRUE(Mensajes().empty());
}

// Ten points: a polynomial of degree 9, written from x^9 down.
TEST_F(PruebaPolidif, GradoNueve)
{
    // puntos holds c_str pointers into textos and ys, so both vectors are filled completely first
    // and must not change until Polinomio has read them.
    Puntos_ puntos;
    std::vector<std::string> textos;
    for (int i = 1; i <= 10; ++i)
        textos.push_back(std::to_string(i));
    // y = x^9 - x
    std::vector<std::string> ys;
    for (int i = 1; i <= 10; ++i)
        ys.push_back(std::to_string(static_cast<long long>(std::pow(i, 9)) - i));
    for (int i = 0; i < 10; ++i)
        puntos.emplace_back(textos[i].c_str(), ys[i].c_str());
    std::vector<const char*> ajuste;
    for (const std::string& t : textos)
        ajuste.push_back(t.c_str());
    Polinomio(puntos, ajuste);
    // The zero coefficients of x^8 down to x^2 are dropped from the text, but the zero constant is
    // still written.
    EXPECT_EQ(Texto(dlg, "WxEdit1"), wxT("1.0000*x^9-1.0000*x^1+0.0000"));
}

namespace
{
using prueba::LeeTerminos;
using prueba::MediaUnidad;
using prueba::Vandermonde;
} // namespace

// The shown coefficients agree with an independent fit to the decimals shown.
TEST_F(PruebaPolidif, CoeficientesComoVandermonde)
{
    struct
    {
        const char* nombre;
        std::vector<const char*> x, y;  // as typed
        std::vector<double> vx, vy;     // their values
        std::vector<const char*> ajuste;
    } const casos[] = {
        {"cuatro puntos con fracciones",
         {"-1", "1/2", "2", "3"},
         {"2", "-1", "3", "1/4"},
         {-1, 0.5, 2, 3},
         {2, -1, 3, 0.25},
         {"1", "2", "3", "4"}},
        {"tres de cinco, desordenados",
         {"0", "3", "-2", "1", "5"},
         {"1", "sqr(2)", "4", "-3", "0"},
         {0, 3, -2, 1, 5},
         {1, std::sqrt(2.0), 4, -3, 0},
         {"2", "3", "4"}},
    };
    for (const auto& c : casos)
    {
        SCOPED_TRACE(c.nombre);
        if (Habilitado(dlg, "WxButton3"))
            Pulsa(dlg, "WxButton3");
        Puntos_ puntos;
        for (std::size_t i = 0; i < c.x.size(); ++i)
            puntos.emplace_back(c.x[i], c.y[i]);
        Polinomio(puntos, c.ajuste);
        // The first run number, less one, is the zero-based index of the first point. Run 2, 3, 4
        // starts at index 1, so it takes x = 3, -2, 1.
        const int primero = std::atoi(c.ajuste.front()) - 1;
        const int m = static_cast<int>(c.ajuste.size());
        // V is indexed by power, like the map P read from the text, so V[s] and P[s] are the same
        // term.
        const std::vector<double> V = Vandermonde(
            std::vector<double>(c.vx.begin() + primero, c.vx.begin() + primero + m),
            std::vector<double>(c.vy.begin() + primero, c.vy.begin() + primero + m));
        for (int item : {2, 5, 8})  // 4, 7 and 10 decimals
        {
            SCOPED_TRACE(item + 2);
            EligeOpcion(dlg, "WxChoice3", item);
            const std::map<int, double> P = LeeTerminos(Texto(dlg, "WxEdit1").ToStdString());
            for (int s = 0; s < m; ++s)
            {
                if (std::fabs(V[s]) <= 1e-07)
                    continue;  // left out of the text
                const auto visto = P.find(s);
                ASSERT_NE(visto, P.end()) << "x^" << s;
                // The allowed error comes from MediaUnidad for the number of decimals shown, so a
                // finer item demands a closer match.
                EXPECT_NEAR(visto->second, V[s], MediaUnidad(item + 2)) << "x^" << s;
            }
        }
        EXPECT_TRUE(Mensajes().empty());
    }
}
