/*
 * Describes, for the application tests, how each command should look, who may see and run it, and
 * what triggering it should give. AkcioSorok holds one row per command: object name, caption, tip,
 * shortcut, a show mask and a run mask of rights, the setting it depends on, a shift flag, and an
 * expected outcome whose kind is the Nyit value and whose detail is the last text. AkcioSorKeres
 * finds a command's row. MenuSorok lists every menu, pop-up and tool bar by caption, so a test
 * joins the two lists through the felirat column.
 */
#include "AkcioTabla.h"

namespace AppTeszt
{

namespace
{

using P = Parancs;
using B = Beallitasfugges;

// Printing right. Nearly every report row uses it as both the show and the run mask, and it is
// also one of the two bits in ZAR. Utolsó blokk újranyomtatás has 0 in both masks instead, so it
// is not tied to this right.
constexpr unsigned NY = JogNyomtathat;
// Administrator right, both masks for every row opened from the Rendszer menu, and also for
// TorzsAsztal, KeszletModosit and the three Jutalek rows.
constexpr unsigned RG = JogRendszergazda;
// Master-data right, both masks for the price list, its categories and classifications, the
// collectors, units, collector categories and storno reasons. That covers every Törzsadatok entry
// except Leltározás, which needs RG.
constexpr unsigned TSZ = JogTorzsszerkeszt;
// Day-closing and printing bits together. ForgBes, SorNeg, SztornoSorok and KedvOssz use it for
// both masks. SorNegMost and SorNeg2 use it only for showing, and their run mask is NY alone.
constexpr unsigned ZAR = JogNapzar | JogNyomtathat;
// Discount right. Kedvezmeny has show mask 0, so everyone sees it, but it runs only with this
// right; Kedvezmeny2 also needs the right just to be shown.
constexpr unsigned KEDV = JogKedvezmeny;
// Three stock rights in one mask. Only Bevet uses it, as its run mask, while its show mask is
// JogBevetelezes alone.
constexpr unsigned RAKTAR = JogBevetelezes | JogSelejtezes | JogKiadas;

// The first window of the report patterns: N runs at once (its text list
// in the receipt preview while graphic printing is off), P and T ask for a
// period, R and D for a day and shift, Z refuses while the current shift
// is open.
constexpr const char* LISTA = "Tfrm_NyomtatKep";
// Window name given by rows that ask for a period first. Besides the Kimutatások időszakra
// reports, it covers the two Jutalek calculations, Naplo, Fogyik, ForgHet, HitelTorleszt and the
// revenue and browser reports. MaiForgBong is the exception and names Tfrm_ForgLista instead.
constexpr const char* IDOSZAK = "Tfrm_Idoszak";
// Window name for the day-and-shift prompt. EgyAsztal2, ForgAsztal2, NyomForgCikk, NyomBesDatum
// and BesNyomRDatum use it and make up the Adott dátum submenu. ForgArc and UjNap expect the same
// window, although UjNap is not a report.
constexpr const char* MUSZAK = "Tfrm_Muszak";
// Exact refusal text expected from ForgBes, SorNeg and KedvOssz, the Nyit::Hiba rows of the Zárás
// submenu. SztornoSorok sits in the same submenu but expects the list window instead.
constexpr const char* NEMZART = "Ez a nap még nincs lezárva";

} // namespace

// Built once, on the first call, as a function-local static, and kept for the program's life, so
// the references this function and AkcioSorKeres return stay valid. The meaning of the last column
// follows the Nyit value: Ablak gives the class name of the expected window, Hatas and Barmi a
// plain description of the effect, Hiba the exact message text, Url a help path or link, and Nincs
// a program file. An absent tip is written as nullptr, but an absent shortcut as an empty string.
const QList<AkcioSor>& AkcioSorok()
{
    // clang-format off
    static const QList<AkcioSor> sorok{
        // parancs, név, felirat, súgó, billentyű, tag10, mutat, próba, beállítás, műszak, nyit, mit
        {P::AsztalSzabad, "aAsztalSzabad", "Fizet", "Vendég elmegy (ha van tétel, fizet)", "F4", true, 0, 0, B::Nincs, false, Nyit::Hatas, "the bill is settled"},
        {P::AsztalSzabadHitel, "aAsztalSzabadHitel", "Hitelre", "Vendég elmegy (ha van tétel, fizet) Hitelre", "Shift+F4", true, 0, 0, B::Adossag, false, Nyit::Ablak, "Tfrm_TorzsUgyfel"},
        {P::RendelUj, "aRendelUj", "Új rendelés", nullptr, "Ins", true, 0, 0, B::Nincs, true, Nyit::Ablak, "Tfrm_CikkszamValaszt"},
        {P::RendelTorol, "aRendelTorol", "Töröl", nullptr, "Ctrl+Del", true, 0, 0, B::Nincs, true, Nyit::Ablak, "Tfrm_InpStr"},
        {P::MegEgy, "aMegEgy", "Még egy", nullptr, "F12", false, 0, 0, B::Nincs, true, Nyit::Hatas, "one more line"},
        {P::Kedvezmeny, "aKedvezmeny", "Kedv%!", "Százalékos kedvezmény most", "F9", true, 0, KEDV, B::Kedvsor, true, Nyit::Ablak, "Tfrm_Inp"},
        {P::Kedvezmeny2, "aKedvezmeny2", "Kedv.ebből", "Kedv% ebből", "", true, KEDV, KEDV, B::Nincs, true, Nyit::Ablak, "Tfrm_Inp"},
        {P::Szervizdij, "aSzervizdij", "Szervizdíj!", "Szervizdíj hozzáadás most", "Ctrl+F9", true, 0, 0, B::Szervsor, true, Nyit::Ablak, "Tfrm_Inp"},
        {P::Bonuszba, "aBonuszba", "Bónuszba", nullptr, "", true, 0, 0, B::Bonusz, false, Nyit::Ablak, "Tfrm_TorzsUgyfel"},
        {P::Bonuszbol, "aBonuszbol", "Bónuszból", nullptr, "", true, 0, 0, B::Bonusz, false, Nyit::Ablak, "Tfrm_TorzsUgyfel"},
        {P::AsztalAtul, "aAsztalAtul", "Másik fodrász", "Vendég átül", "F6", true, 0, 0, B::Nincs, true, Nyit::Ablak, "Tfrm_TorzsAsztal"},
        {P::UjNap, "aUjNap", "Új nap létrehozás", nullptr, "Ctrl+F7", false, 0, 0, B::Nincs, false, Nyit::Ablak, MUSZAK},
        // Its own routine tests the shift and then the right ("Nincs hozzá
        // jogosultság"); with an open bill it refuses to close.
        {P::NapLezar, "aNapLezar", "Nap zárása", nullptr, "Ctrl+F8", true, JogNapzar, JogNapzar, B::Nincs, true, Nyit::Hiba, "Van még kifizetetlen rendelés. Zárás sikertelen."},
        {P::Lenemzart, "aLenemzart", "Le nem zárt műszakok", nullptr, "", false, NY, NY, B::Nincs, false, Nyit::Ablak, LISTA},
        {P::UjElo, "aUjElo", "Új", "Új előjegyzés", "", false, 0, 0, B::Nincs, false, Nyit::Ablak, "Tfrm_Elojegyzes"},
        {P::TorolElo, "aTorolElo", "Töröl", nullptr, "", false, 0, 0, B::Nincs, false, Nyit::Hatas, "the booking is deleted"},
        {P::Tegnap, "aTegnap", "Tegnap", nullptr, "", false, 0, 0, B::Nincs, false, Nyit::Hatas, "the book shows the day before"},
        {P::Ma, "aMa", "Ma", nullptr, "", false, 0, 0, B::Nincs, false, Nyit::Hatas, "the book shows today"},
        {P::Holnap, "aHolnap", "Holnap", nullptr, "", false, 0, 0, B::Nincs, false, Nyit::Hatas, "the book shows the day after"},
        {P::Frissit, "aFrissit", "Frissítés", "Frissítés (hálózatban)", "F5", false, 0, 0, B::Nincs, false, Nyit::Hatas, "both lists are read again"},
        {P::KovAblak, "aKovAblak", "Mozgás a képernyőn", nullptr, "F11", false, 0, 0, B::Nincs, false, Nyit::Hatas, "the focus moves on"},
        {P::BetumeretNovel, "aBetumeretNovel", "Betűméret növelése", nullptr, "Ctrl+F10", false, 0, 0, B::Nincs, false, Nyit::Hatas, "a larger font"},
        {P::BetuCsokkent, "aBetuCsokkent", "Betűméret csökkentése", nullptr, "Shift+F10", false, 0, 0, B::Nincs, false, Nyit::Hatas, "a smaller font"},
        {P::Ujra, "aUjra", "Utolsó blokk újranyomtatás", nullptr, "", false, 0, 0, B::Nincs, false, Nyit::Barmi, "the last consumption list"},
        {P::Bejelentkezik, "aBejelentkezik", "Bejelentkezés", nullptr, "", false, 0, 0, B::Nincs, false, Nyit::Ablak, "Tfrm_Login"},
        {P::Bezar, "aBezar", "Bezár", nullptr, "", false, 0, 0, B::Nincs, false, Nyit::Hatas, "the main window closes"},

        {P::Bevet, "aBevet", "Bevételezések", nullptr, "F7", false, JogBevetelezes, RAKTAR, B::Nincs, false, Nyit::Ablak, "Tfrm_Bevet"},
        {P::Cassa, "aCassa", "Kassza", nullptr, "", false, JogKasszanez, JogKasszanez, B::Nincs, false, Nyit::Ablak, "Tfrm_Cassa"},
        {P::TorzsUgyfel, "aTorzsUgyfel", "Ügyfelek (adósságok)", nullptr, "", false, 0, 0, B::Adossag, false, Nyit::Ablak, "Tfrm_TorzsUgyfel"},
        {P::TorzsAsztal, "aTorzsAsztal", "Fodrászok", "Asztalok", "", false, RG, RG, B::Nincs, false, Nyit::Ablak, "Tfrm_TorzsAsztal"},
        {P::TorzsArlista, "aTorzsArlista", "Árlista", nullptr, "", false, TSZ, TSZ, B::Nincs, false, Nyit::Ablak, "Tfrm_TorzsCikkszam"},
        {P::Cikkat, "aCikkat", "Árlista tétel kategóriák", "Kategóriák", "", false, TSZ, TSZ, B::Nincs, false, Nyit::Ablak, "Tfrm_TorzsCikkat"},
        {P::Besorolas, "aBesorolas", "Árlista tétel besorolások", "Besorolások", "", false, TSZ, TSZ, B::Nincs, false, Nyit::Ablak, "Tfrm_TorzsBesorolas"},
        {P::TorzsGyujto, "aTorzsGyujto", "Gyűjtők (raktári készletek)", "Gyűjtők", "", false, TSZ, TSZ, B::Nincs, false, Nyit::Ablak, "Tfrm_TorzsGyujto"},
        {P::TorzsMert, "aTorzsMert", "Mértékegységek", nullptr, "", false, TSZ, TSZ, B::Nincs, false, Nyit::Ablak, "Tfrm_TorzsMe"},
        {P::TorzsKat, "aTorzsKat", "Gyűjtő tétel kategóriák", "Kategóriák", "", false, TSZ, TSZ, B::Nincs, false, Nyit::Ablak, "Tfrm_TorzsKategoria"},
        {P::TorzsStorno, "aTorzsStorno", "Sztornó okok", nullptr, "", false, TSZ, TSZ, B::Nincs, false, Nyit::Ablak, "Tfrm_TorzsStorno"},
        {P::KeszletModosit, "aKeszletModosit", "Leltározás, készletek módosítása", "Készletek módosítása", "", false, RG, RG, B::Nincs, false, Nyit::Ablak, "Tfrm_KeszletModosit"},
        {P::Jutalek, "aJutalek", "Jutalékok beállítása", "Jutalékok", "", false, RG, RG, B::Nincs, false, Nyit::Ablak, "Tfrm_Jutalek"},
        {P::JutalekNyom, "aJutalekNyom", "Jutalék számítás (egy fodrász)", "Jutalék számítás", "", false, RG, RG, B::Nincs, false, Nyit::Ablak, IDOSZAK},
        {P::JutalekNyom2, "aJutalekNyom2", "Jutalék számítás (összesítő)", nullptr, "", false, RG, RG, B::Nincs, false, Nyit::Ablak, IDOSZAK},
        {P::TorzsFelh, "aTorzsFelh", "Felhasználók", nullptr, "", false, RG, RG, B::Nincs, false, Nyit::Ablak, "Tfrm_Felhasznalo"},
        {P::Naplo, "aNaplo", "Belépési napló", nullptr, "", false, RG, RG, B::Nincs, false, Nyit::Ablak, IDOSZAK},
        {P::RendszerSQL, "aRendszerSQL", "Szabad lekérdezés", nullptr, "", false, RG, RG, B::Nincs, false, Nyit::Ablak, "Tfrm_SQL"},
        {P::RegiTorol, "aRegiTorol", "Régi adatok törlése", nullptr, "", false, RG, RG, B::Nincs, false, Nyit::Ablak, "Tfrm_Datumbe"},
        {P::Adatbazis, "aAdatbazis", "Adatbázisok", nullptr, "", false, RG, RG, B::Nincs, false, Nyit::Ablak, "Tfrm_Adatbazis"},
        {P::NyomBeall, "aNyomBeall", "Nyomtatók beállítása", nullptr, "", false, RG, RG, B::Nincs, false, Nyit::Ablak, "Tfrm_NyomBeall"},
        {P::RendszerBeallit, "aRendszerBeallit", "Beállítások", nullptr, "", false, RG, RG, B::Nincs, false, Nyit::Ablak, "Tfrm_Beallit"},
        {P::ForgArc, "aForgArc", "Forgalom archívum", nullptr, "", false, NY, NY, B::Nincs, false, Nyit::Ablak, MUSZAK},

        {P::Sugo, "aSugo", "Súgó", nullptr, "F1", false, 0, 0, B::Nincs, false, Nyit::Url, "/Help/index.htm"},
        {P::Doksi, "aDoksi", "Program dokumentáció", nullptr, "", false, 0, 0, B::Dokumentacio, false, Nyit::Url, "/Docs/VexloF.pdf"},
        {P::SugoUjdonsag, "aSugoUjdonsag", "Újdonságok az Interneten", nullptr, "", false, 0, 0, B::Ujdonsag, false, Nyit::Nincs, "Ujdonsag.exe"},
        {P::SugoLevel, "aSugoLevel", "Levélküldés Vardelnek", nullptr, "", false, 0, 0, B::Email, false, Nyit::Url, "mailto:info@pelda-szalonprogram.hu?subject=Vexlo.F%20program"},
        {P::SugoHonlap, "aSugoHonlap", "Vardel honlapja", nullptr, "", false, 0, 0, B::Honlap, false, Nyit::Url, "https://www.pelda-szalonprogram.hu"},
        {P::SugoFontos, "aSugoFontos", "Fontos információk", nullptr, "Ctrl+F1", false, 0, 0, B::Nincs, false, Nyit::Ablak, "frm_Fontos"},
        {P::SugoNevjegy, "aSugoNevjegy", "Névjegy", nullptr, "Alt+F1", false, 0, 0, B::Nincs, false, Nyit::Ablak, "frm_Nevjegy"},

        {P::NyomKlt, "aNyomKlt", "Pillanatnyi készletek (blokk)", nullptr, "", false, NY, NY, B::Nincs, false, Nyit::Ablak, LISTA},
        {P::Minkeszlet, "aMinkeszlet", "Minimumkészlet alatti készletek", nullptr, "", false, NY, NY, B::Nincs, false, Nyit::Ablak, LISTA},
        {P::EgyAsztal, "aEgyAsztal", "Fodrászok forgalma", nullptr, "", false, NY, NY, B::Nincs, false, Nyit::Ablak, LISTA},
        {P::ForgAsztal, "aForgAsztal", "Forgalom fodrászonként (részletes)", nullptr, "", false, NY, NY, B::Nincs, false, Nyit::Ablak, LISTA},
        {P::ForgKatMost, "aForgKatMost", "Pillanatnyi forgalom kategóriánként", nullptr, "", false, NY, NY, B::Nincs, false, Nyit::Ablak, LISTA},
        {P::NyomForgMost2, "aNyomForgMost2", "Pillanatnyi forgalom kategóriánként (részletes)", nullptr, "", false, NY, NY, B::Nincs, false, Nyit::Ablak, LISTA},
        {P::BesNyom, "aBesNyom", "Pillanatnyi forgalom besorolásonként", nullptr, "", false, NY, NY, B::Nincs, false, Nyit::Ablak, LISTA},
        {P::BesNyomR, "aBesNyomR", "Pillanatnyi forgalom besorolásonként (részletes)", nullptr, "", false, NY, NY, B::Nincs, false, Nyit::Ablak, LISTA},
        // Shown to a user who may close the day, run only with the printing right.
        {P::SorNegMost, "aSorNegMost", "Sorok negatív mennyiséggel", nullptr, "", false, ZAR, NY, B::Nincs, false, Nyit::Ablak, LISTA},
        {P::SztornoSorMost, "aSztornoSorMost", "Sztornózott sorok", nullptr, "", false, NY, NY, B::Nincs, false, Nyit::Ablak, LISTA},
        {P::EgyAsztal2, "aEgyAsztal2", "Fodrászok forgalma", nullptr, "", false, NY, NY, B::Nincs, false, Nyit::Ablak, MUSZAK},
        {P::ForgAsztal2, "aForgAsztal2", "Forgalom fodrászonként (részletes)", nullptr, "", false, NY, NY, B::Nincs, false, Nyit::Ablak, MUSZAK},
        {P::NyomForgCikk, "aNyomForgCikk", "Forgalom cikkenként", "Forgalom cikkenként (blokk)", "", false, NY, NY, B::Nincs, false, Nyit::Ablak, MUSZAK},
        {P::NyomBesDatum, "aNyomBesDatum", "Forgalom besorolásonként", nullptr, "", false, NY, NY, B::Nincs, false, Nyit::Ablak, MUSZAK},
        {P::BesNyomRDatum, "aBesNyomRDatum", "Forgalom besorolásonként (részletes)", nullptr, "", false, NY, NY, B::Nincs, false, Nyit::Ablak, MUSZAK},
        {P::EgyAsztal3, "aEgyAsztal3", "Fodrászok forgalma", nullptr, "", false, NY, NY, B::Nincs, false, Nyit::Ablak, IDOSZAK},
        {P::NyomForgCikkIdo, "aNyomForgCikkIdo", "Forgalom cikkenként időszakra", nullptr, "", false, NY, NY, B::Nincs, false, Nyit::Ablak, IDOSZAK},
        {P::NyomKatIdoszak, "aNyomKatIdoszak", "Forgalom cikk kategóriánként időszakra", nullptr, "", false, NY, NY, B::Nincs, false, Nyit::Ablak, IDOSZAK},
        {P::NyomBesIdoszak, "aNyomBesIdoszak", "Forgalom besorolásonként", nullptr, "", false, NY, NY, B::Nincs, false, Nyit::Ablak, IDOSZAK},
        {P::BesNyomRIdoszak, "aBesNyomRIdoszak", "Forgalom besorolásonként (részletes)", nullptr, "", false, NY, NY, B::Nincs, false, Nyit::Ablak, IDOSZAK},
        {P::SorNeg2, "aSorNeg2", "Sorok negatív mennyiséggel", nullptr, "", false, ZAR, NY, B::Nincs, false, Nyit::Ablak, IDOSZAK},
        {P::NyomStorno, "aNyomStorno", "Stornózott sorok", nullptr, "", false, NY, NY, B::Nincs, false, Nyit::Ablak, IDOSZAK},
        {P::Haszon, "aHaszon", "Haszon számítás árrés alapján", nullptr, "", false, NY, NY, B::Nincs, false, Nyit::Ablak, IDOSZAK},
        {P::Karton, "aKarton", "Leltár korrekciós lista", nullptr, "", false, NY, NY, B::Nincs, false, Nyit::Ablak, IDOSZAK},
        {P::KedvOssz1, "aKedvOssz1", "Kedvezmények összesítése most", nullptr, "", false, NY, NY, B::Nincs, false, Nyit::Ablak, LISTA},
        {P::KedvOssz2, "aKedvOssz2", "Kedvezmények összesítése időszakra", "Kedvezmények összesítése dátumra", "", false, NY, NY, B::Nincs, false, Nyit::Ablak, IDOSZAK},
        {P::SzervDij, "aSzervDij", "Szervízdíjak összesítése", nullptr, "", false, NY, NY, B::Nincs, false, Nyit::Ablak, LISTA},
        {P::SzervDij2, "aSzervDij2", "Szervízdíjak összesítése időszakra", nullptr, "", false, NY, NY, B::Nincs, false, Nyit::Ablak, IDOSZAK},
        {P::KedvOssz1a, "aKedvOssz1a", "Kedvezmények összesítése most asztalonként", nullptr, "", false, NY, NY, B::Nincs, false, Nyit::Ablak, LISTA},
        {P::KedvOssz2a, "aKedvOssz2a", "Kedvezmények összesítése időszakra asztalonként", nullptr, "", false, NY, NY, B::Nincs, false, Nyit::Ablak, IDOSZAK},
        {P::SzervDijA, "aSzervDijA", "Szervízdíjak összesítése most asztalonként", "Szervízdíjak összesítése asztalonként", "", false, NY, NY, B::Nincs, false, Nyit::Ablak, LISTA},
        {P::SzervDijAI, "aSzervDijAI", "Szervízdíjak összesítése időszakra asztalonként", nullptr, "", false, NY, NY, B::Nincs, false, Nyit::Ablak, IDOSZAK},
        {P::NyomBonusz, "aNyomBonusz", "Bónusz", nullptr, "", false, NY, NY, B::Nincs, false, Nyit::Ablak, IDOSZAK},
        // The closing reports: either right; the current shift is open here.
        {P::ForgBes, "aForgBes", "Forgalom besorolásonként (részletes)", "Forgalom Besorolásonként", "", false, ZAR, ZAR, B::Nincs, false, Nyit::Hiba, NEMZART},
        {P::SorNeg, "aSorNeg", "Sorok negatív mennyiséggel", nullptr, "", false, ZAR, ZAR, B::Nincs, false, Nyit::Hiba, NEMZART},
        {P::SztornoSorok, "aSztornoSorok", "Sztornózott sorok", nullptr, "", false, ZAR, ZAR, B::Nincs, false, Nyit::Ablak, LISTA},
        {P::KedvOssz, "aKedvOssz", "Kedvezmények összesítése asztalonként", "Kedvezmények összesítése", "", false, ZAR, ZAR, B::Nincs, false, Nyit::Hiba, NEMZART},
        {P::Fogyik, "aFogyik", "Alapanyagok számított fogyása", nullptr, "", false, NY, NY, B::Nincs, false, Nyit::Ablak, IDOSZAK},
        {P::Bekerules, "aBekerules", "Bekerülés számítás", nullptr, "", false, NY, NY, B::Nincs, false, Nyit::Ablak, LISTA},
        {P::ForgHet, "aForgHet", "Forgalom megoszlás hét napjaira", nullptr, "", false, NY, NY, B::Nincs, false, Nyit::Ablak, IDOSZAK},
        {P::HitelTorleszt, "aHitelTorleszt", "Hitel törlesztések", nullptr, "", false, NY, NY, B::Nincs, false, Nyit::Ablak, IDOSZAK},
        {P::ChMegoszlas, "aChMegoszlas", "Árbevétel megoszlása kategóriánként", nullptr, "", false, NY, NY, B::Nincs, false, Nyit::Ablak, IDOSZAK},
        {P::ForgOra, "aForgOra", "Árbevétel megoszlás óránként", nullptr, "", false, NY, NY, B::Nincs, false, Nyit::Ablak, IDOSZAK},
        {P::ForgBong, "aForgBong", "Forgalom böngésző", nullptr, "", false, NY, NY, B::Nincs, false, Nyit::Ablak, IDOSZAK},
        {P::MaiForgBong, "aMaiForgBong", "Mai forgalom böngésző", nullptr, "", false, NY, NY, B::Nincs, false, Nyit::Ablak, "Tfrm_ForgLista"},
    };
    // clang-format on
    return sorok;
}

// Linear search over AkcioSorok. It returns a reference into the static table, and if two rows
// shared a command the earlier one would win.
const AkcioSor& AkcioSorKeres(Parancs p)
{
    // Rows are matched on the parancs field only; the object name and caption play no part.
    for (const AkcioSor& s : AkcioSorok())
        if (s.parancs == p)
            return s;
    // A command with no row ends the test process through qFatal instead of returning, so every
    // Parancs a test looks up must have a row. Because qFatal does not return, no return statement
    // is needed after the loop.
    qFatal("no row for a command");
}

// Expected contents of each menu, pop-up and tool bar, in display order. Each list is keyed by a
// menu title or path, or by a "pop-up: " or "tool bar: " prefix followed by the object name. Items
// are captions from the felirat column, and "-" marks a separator. A caption ending in " >" is a
// submenu whose items are listed under "parent/name" without the arrow; for example, "Készletek >"
// in Nyomtatások is spelled out by the "Nyomtatások/Készletek" entry.
const QList<MenuSor>& MenuSorok()
{
    // Captions are not unique. "Fodrászok forgalma" belongs to EgyAsztal, EgyAsztal2 and
    // EgyAsztal3 in three submenus, "Sorok negatív mennyiséggel" likewise appears three times, and
    // "Töröl" names both RendelTorol and TorolElo. A caption therefore maps to a row only together
    // with the menu it sits in. "Fodrászok" is both a top-level menu title and the TorzsAsztal
    // caption.
    static const QList<MenuSor> sorok{
        {"Főmenü",
         {"Mozgás a képernyőn", "Új nap létrehozás", "Nap zárása", "-", "Bevételezések", "-",
          "Bezár"}},
        {"Fodrászok",
         {"Fodrászok", "-", "Jutalékok beállítása", "-", "Jutalék számítás (egy fodrász)",
          "Jutalék számítás (összesítő)"}},
        {"Rendelés",
         {"Új rendelés", "Töröl", "-", "Még egy", "-", "Kedv%!", "Szervizdíj!", "-", "Fizet",
          "Hitelre", "-", "Másik fodrász"}},
        {"Törzsadatok",
         {"Árlista", "Árlista tétel kategóriák", "Árlista tétel besorolások", "-",
          "Gyűjtők (raktári készletek)", "Mértékegységek", "Gyűjtő tétel kategóriák", "-",
          "Leltározás, készletek módosítása", "-", "Sztornó okok"}},
        {"Kassza", {"Kassza", "Ügyfelek (adósságok)", "-", "Hitel törlesztések"}},
        {"Nyomtatások",
         {"Készletek >",
          "Aktuális nap kimutatásai >",
          "Adott dátum >",
          "Kimutatások időszakra >",
          "Kedvezmények, szervízdíjak >",
          "Zárás >",
          "-",
          "Alapanyagok számított fogyása",
          "Bekerülés számítás",
          "Forgalom megoszlás hét napjaira",
          "-",
          "Le nem zárt műszakok",
          "-",
          "Árbevétel megoszlása kategóriánként",
          "Árbevétel megoszlás óránként",
          "-",
          "Forgalom archívum",
          "Forgalom böngésző",
          "Mai forgalom böngésző",
          "-",
          "Utolsó blokk újranyomtatás"}},
        {"Nyomtatások/Készletek",
         {"Pillanatnyi készletek (blokk)", "Minimumkészlet alatti készletek"}},
        {"Nyomtatások/Aktuális nap kimutatásai",
         {"Fodrászok forgalma", "Forgalom fodrászonként (részletes)", "-",
          "Pillanatnyi forgalom kategóriánként", "Pillanatnyi forgalom kategóriánként (részletes)",
          "-", "Pillanatnyi forgalom besorolásonként",
          "Pillanatnyi forgalom besorolásonként (részletes)", "-", "Sorok negatív mennyiséggel",
          "Sztornózott sorok"}},
        {"Nyomtatások/Adott dátum",
         {"Fodrászok forgalma", "Forgalom fodrászonként (részletes)", "-", "Forgalom cikkenként",
          "-", "Forgalom besorolásonként", "Forgalom besorolásonként (részletes)"}},
        {"Nyomtatások/Kimutatások időszakra",
         {"Fodrászok forgalma", "-", "Forgalom cikkenként időszakra",
          "Forgalom cikk kategóriánként időszakra", "-", "Forgalom besorolásonként",
          "Forgalom besorolásonként (részletes)", "-", "Sorok negatív mennyiséggel",
          "Stornózott sorok", "-", "Haszon számítás árrés alapján", "-",
          "Leltár korrekciós lista"}},
        {"Nyomtatások/Kedvezmények, szervízdíjak",
         {"Kedvezmények összesítése most", "Kedvezmények összesítése időszakra", "-",
          "Szervízdíjak összesítése", "Szervízdíjak összesítése időszakra", "-",
          "Kedvezmények összesítése most asztalonként",
          "Kedvezmények összesítése időszakra asztalonként", "-",
          "Szervízdíjak összesítése most asztalonként",
          "Szervízdíjak összesítése időszakra asztalonként", "-", "Bónusz"}},
        {"Nyomtatások/Zárás",
         {"Forgalom besorolásonként (részletes)", "Sorok negatív mennyiséggel", "Sztornózott sorok",
          "Kedvezmények összesítése asztalonként"}},
        {"Rendszer",
         {"Felhasználók", "Belépési napló", "-", "Szabad lekérdezés", "-", "Régi adatok törlése",
          "Adatbázisok", "-", "Nyomtatók beállítása", "Beállítások"}},
        {"Súgó",
         {"Súgó", "Program dokumentáció", "Fontos információk", "-", "Levélküldés Vardelnek",
          "Vardel honlapja", "Újdonságok az Interneten", "-", "Névjegy"}},
        {"pop-up: AsztalMenu",
         {"Fizet", "Hitelre", "-", "Másik fodrász", "-", "Kedv%!", "Szervizdíj!"}},
        {"pop-up: RendelesMenu",
         {"Új rendelés", "Töröl", "-", "Fizet", "Hitelre", "-", "Kedv%!", "Szervizdíj!"}},
        {"tool bar: FelsoEszkoztar",
         {"Frissítés",
          "-",
          "Új nap létrehozás",
          "Nap zárása",
          "-",
          "Bevételezések",
          "-",
          "Ügyfelek (adósságok)",
          "-",
          "Bejelentkezés",
          "-",
          "Betűméret növelése",
          "Betűméret csökkentése",
          "-",
          "Súgó",
          "-",
          "Vardel honlapja",
          "Újdonságok az Interneten",
          "-",
          "Bezár"}},
        {"tool bar: NagyEszkoztar",
         {"Új rendelés", "Töröl", "-", "Kedv%!", "Kedv.ebből", "Szervizdíj!", "-", "Bónuszba",
          "Bónuszból", "-", "Fizet", "Hitelre", "-", "Másik fodrász"}},
        {"tool bar: EloEszkoztar", {"Új", "Töröl", "-", "Tegnap", "Ma", "Holnap"}},
    };
    // Returned by reference to the static list, which is built on the first call just like
    // AkcioSorok.
    return sorok;
}

} // namespace AppTeszt
