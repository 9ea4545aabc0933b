#include "data/PrvkyData.h"

#include <iterator>

namespace catalogue {
namespace {

// Czech names carry their tooltip blanks: two on each side, except promethium (none before)
// and fermium (three after), as the cells have always had them.
constexpr ElementRecord kRecords[] = {
    {1, "H", "  Vodík  ", "Hydrogenium", "Hydrogen", "r Wasserstoff", 1.00794, " : :1s:1:", 2.15f},
    {2, "He", "  Helium  ", "Helium", "Helium", "s Helium", 4.002602, " : :1s:2:", 0.0f},
    {3, "Li", "  Lithium  ", "Lithium", "Lithium", "s Lithium", 6.941, "2:He:2s:1:", 0.95f},
    {4, "Be", "  Beryllium  ", "Beryllium", "Beryllium", "s Beryllium", 9.012182, "2:He:2s:2:", 1.45f},
    {5, "B", "  Bor  ", "Borum", "Boron", "r Bor", 10.811, "2:He:2s:2:2p:1:", 1.95f},
    {6, "C", "  Uhlík  ", "Carboneum", "Carbon", "r Kohlenstoff", 12.0107, "2:He:2s:2:2p:2:", 2.5f},
    {7, "N", "  Dusík  ", "Nitrogenium", "Nitrogen", "r Stickstoff", 14.0067, "2:He:2s:2:2p:3:", 3.0f},
    {8, "O", "  Kyslík  ", "Oxygenium", "Oxygen", "r Sauerstoff", 15.9994, "2:He:2s:2:2p:4:", 3.05f},
    {9, "F", "  Fluor  ", "Fluorum", "Fluorine", "r Fluor", 18.9984032, "2:He:2s:2:2p:5:", 4.0f},
    {10, "Ne", "  Neon  ", "Neon", "Neon", "r Neon", 20.1797, "2:He:2s:2:2p:6:", 0.0f},
    {11, "Na", "  Sodík  ", "Natrium", "Sodium", "r Natrium", 22.98977, "10:Ne:3s:1:", 0.9f},
    {12, "Mg", "  Hořčík  ", "Magnesium", "Magnesium", "r Magnesium", 24.305, "10:Ne:3s:2:", 1.25f},
    {13, "Al", "  Hliník  ", "Aluminium", "Aluminium", "r Aluminium", 26.981538, "10:Ne:3s:2:3p:1:", 1.5f},
    {14, "Si", "  Křemík  ", "Silicium", "Silicon", "r Silizium", 28.0855, "10:Ne:3s:2:3p:2:", 2.25f},
    {15, "P", "  Fosfor  ", "Phosphorum", "Phosphorus", "r Phosphor", 30.973761, "10:Ne:3s:2:3p:3:", 2.15f},
    {16, "S", "  Síra  ", "Sulfur", "Sulfur", "e Schwefel", 32.065, "10:Ne:3s:2:3p:4:", 2.6f},
    {17, "Cl", "  Chlor  ", "Chlorum", "Chlorine", "r Chlor", 35.453, "10:Ne:3s:2:3p:5:", 3.0f},
    {18, "Ar", "  Argon  ", "Argon", "Argon", "r Argon", 39.948, "10:Ne:3s:2:3p:6:", 0.0f},
    {19, "K", "  Draslík  ", "Kalium", "Potassium", "s Kalium", 39.0983, "18:Ar:4s:1:", 0.85f},
    {20, "Ca", "  Vápník  ", "Calcium", "Calcium", "r Kalzium", 40.078, "18:Ar:4s:2:", 1.0f},
    {21, "Sc", "  Skandium  ", "Scandium", "Scandium", "s Scandium", 44.95591, "18:Ar:4s:2:3d:1:", 1.35f},
    {22, "Ti", "  Titan  ", "Titanium", "Titanium", "r Titan", 47.867, "18:Ar:4s:2:3d:2:", 1.6f},
    {23, "V", "  Vanad  ", "Vanadium", "Vanadium", "r Vanadin", 50.9415, "18:Ar:4s:2:3d:3:", 1.9f},
    {24, "Cr", "  Chrom  ", "Chromium", "Chromium", "r Chrom", 51.9961, "18:Ar:4s:1:3d:5:", 2.2f},
    {25, "Mn", "  Mangan  ", "Manganum", "Manganese", "r Mangan", 54.938049, "18:Ar:4s:2:3d:5:", 2.5f},
    {26, "Fe", "  Železo  ", "Ferrum", "Iron", "s Eisen", 55.845, "18:Ar:4s:2:3d:6:", 1.8f},
    {27, "Co", "  Kobalt  ", "Cobaltum", "Cobalt", "r Kobalt", 58.9332, "18:Ar:4s:2:3d:7:", 1.8f},
    {28, "Ni", "  Nikl  ", "Niccolum", "Nickel", "r Nickel", 58.6934, "18:Ar:4s:2:3d:8:", 1.8f},
    {29, "Cu", "  Měď  ", "Cuprum", "Copper", "e Kupfer", 63.546, "18:Ar:4s:1:3d:10:", 2.0f},
    {30, "Zn", "  Zinek  ", "Zincum", "Zinc", "r Zink", 65.409, "18:Ar:4s:2:3d:10:", 1.6f},
    {31, "Ga", "  Gallium  ", "Gallium", "Gallium", "r Gallium", 69.723, "18:Ar:4s:2:3d:10:4p:1:", 1.6f},
    {32, "Ge", "  Germanium  ", "Germanium", "Germanium", "s Germanium", 72.64, "18:Ar:4s:2:3d:10:4p:2:", 2.0f},
    {33, "As", "  Arsen  ", "Arsenicum", "Arsenic", "r Arsenic", 74.9216, "18:Ar:4s:2:3d:10:4p:3:", 2.0f},
    {34, "Se", "  Selen  ", "Selenium", "Selenium", "r Selen", 78.96, "18:Ar:4s:2:3d:10:4p:4:", 2.4f},
    {35, "Br", "  Brom  ", "Bromum", "Bromine", "r Brom", 79.904, "18:Ar:4s:2:3d:10:4p:5:", 2.8f},
    {36, "Kr", "  Krypton  ", "Krypton", "Krypton", "r Krypton", 83.798, "18:Ar:4s:2:3d:10:4p:6:", 0.0f},
    {37, "Rb", "  Rubidium  ", "Rubidium", "Rubidium", "s Rubidium", 85.4678, "36:Kr:5s:1:", 0.8f},
    {38, "Sr", "  Stroncium  ", "Strontium", "Strontium", "s Strontium", 87.62, "36:Kr:5s:2:", 0.95f},
    {39, "Y", "  Yttrium  ", "Yttrium", "Yttrium", "s Yttrium", 88.90585, "36:Kr:5s:2:4d:1:", 1.25f},
    {40, "Zr", "  Zirkonium  ", "Zirconium", "Zirconium", "s Zirkonium", 91.224, "36:Kr:5s:2:4d:2:", 1.5f},
    {41, "Nb", "  Niob  ", "Niobium", "Niobium", "r Niob", 92.90638, "36:Kr:5s:1:4d:4:", 1.8f},
    {42, "Mo", "  Molybden  ", "Molybdenum", "Molybdenum", "r Molybdän", 95.94, "36:Kr:5s:1:4d:5:", 2.1f},
    {43, "Tc", "  Technecium  ", "Technetium", "Technetium", "s Technetium", 98.0, "36:Kr:5s:2:4d:5:", 2.1f},
    {44, "Ru", "  Ruthenium  ", "Ruthenium", "Ruthenium", "s Ruthenium", 101.07, "36:Kr:5s:1:4d:7:", 2.0f},
    {45, "Rh", "  Rhodium  ", "Rhodium", "Rhodium", "s Rhodium", 102.9055, "36:Kr:5s:1:4d:8:", 2.1f},
    {46, "Pd", "  Palladium  ", "Palladium", "Palladium", "s Palladium", 106.42, "36:Kr:5s:0:4d:10:", 2.1f},
    {47, "Ag", "  Stříbro  ", "Argentum", "Silver", "s Silber", 107.8682, "36:Kr:5s:1:4d:10:", 1.9f},
    {48, "Cd", "  Kadmium  ", "Cadmium", "Cadmium", "s Cadmium", 112.411, "36:Kr:5s:2:4d:10:", 1.7f},
    {49, "In", "  Indium  ", "Indium", "Indium", "s Indium", 114.818, "36:Kr:5s:2:4d:10:5p:1:", 1.7f},
    {50, "Sn", "  Cín  ", "Stannum", "Tin", "r Zinn", 118.71, "36:Kr:5s:2:4d:10:5p:2:", 1.9f},
    {51, "Sb", "  Antimon  ", "Stibium", "Antimony", "r Antimon", 121.76, "36:Kr:5s:2:4d:10:5p:3:", 2.1f},
    {52, "Te", "  Tellur  ", "Tellurium", "Tellurium", "r Tellur", 127.6, "36:Kr:5s:2:4d:10:5p:4:", 2.1f},
    {53, "I", "  Jod  ", "Iodum", "Iodine", "r Jod", 126.90447, "36:Kr:5s:2:4d:10:5p:5:", 2.45f},
    {54, "Xe", "  Xenon  ", "Xenon", "Xenon", "s Xenon", 131.293, "36:Kr:5s:2:4d:10:5p:6:", 0.0f},
    {55, "Cs", "  Cesium  ", "Cesium", "Cesium", "s Zäsium", 132.90545, "54:Xe:6s:1:", 0.75f},
    {56, "Ba", "  Baryum  ", "Baryum", "Barium", "s Barium", 137.327, "54:Xe:6s:2:", 0.9f},
    {57, "La", "  Lanthan  ", "Lanthanum", "Lanthanum", "r Lanthan", 138.9055, "54:Xe:6s:2:5d:1:", 1.2f},
    {58, "Ce", "  Cer  ", "Cerium", "Cerium", "r Zer", 140.116, "54:Xe:6s:2:4f:2:", 1.3f},
    {59, "Pr", "  Praseodym  ", "Praseodymium", "Praseodymium", "r Praseodym", 140.90765, "54:Xe:6s:2:4f:3:", 1.3f},
    {60, "Nd", "  Neodym  ", "Neodymium", "Neodymum", "r Neodym", 144.24, "54:Xe:6s:2:4f:4:", 1.3f},
    {61, "Pm", "Promethium  ", "Promethium", "Promethium", "s Promethium", 145.0, "54:Xe:6s:2:4f:5:", 1.3f},
    {62, "Sm", "  Samarium  ", "Samarium", "Samarium", "s Samarium", 150.36, "54:Xe:6s:2:4f:6:", 1.3f},
    {63, "Eu", "  Europium  ", "Europium", "Europium", "s Europium", 151.964, "54:Xe:6s:2:4f:7:", 1.3f},
    {64, "Gd", "  Gadolinium  ", "Gadolinium", "Gadolinium", "s Gadolinium", 157.25, "54:Xe:6s:2:4f:7:5d:1:", 1.3f},
    {65, "Tb", "  Terbium  ", "Terbium", "Terbium", "s Terbium", 158.92534, "54:Xe:6s:2:4f:9:", 1.3f},
    {66, "Dy", "  Dysprosium  ", "Dysprosium", "Dysprosium", "s Dysprosium", 162.5, "54:Xe:6s:2:4f:10:", 1.3f},
    {67, "Ho", "  Holmium  ", "Holmium", "Holmium", "s Holmium", 164.93032, "54:Xe:6s:2:4f:11:", 1.3f},
    {68, "Er", "  Erbium  ", "Erbium", "Erbium", "s Erbium", 167.259, "54:Xe:6s:2:4f:12:", 1.3f},
    {69, "Tm", "  Thulium  ", "Thulium", "Thulium", "s Thulium", 168.93421, "54:Xe:6s:2:4f:13:", 1.3f},
    {70, "Yb", "  Ytterbium  ", "Ytterbium", "Ytterbium", "s Ytterbium", 173.04, "54:Xe:6s:2:4f:14:", 1.3f},
    {71, "Lu", "  Lutecium  ", "Lutecium", "Lutetium", "s Lutetium", 174.967, "54:Xe:6s:2:4f:14:5d:1:", 1.3f},
    {72, "Hf", "  Hafnium  ", "Hafnium", "Hafnium", "s Hafnium", 178.49, "54:Xe:6s:2:4f:14:5d:2:", 1.4f},
    {73, "Ta", "  Tantal  ", "Tantalum", "Tantalum", "r Tantal", 180.9479, "54:Xe:6s:2:4f:14:5d:3:", 1.7f},
    {74, "W", "  Wolfram  ", "Wolframium", "Tungsten", "r Wolfram", 183.84, "54:Xe:6s:2:4f:14:5d:4:", 2.0f},
    {75, "Re", "  Rhenium  ", "Rhenium", "Rhenium", "s Rhenium", 186.207, "54:Xe:6s:2:4f:14:5d:5:", 2.2f},
    {76, "Os", "  Osmium  ", "Osmium", "Osmium", "s Osmium", 190.23, "54:Xe:6s:2:4f:14:5d:6:", 2.1f},
    {77, "Ir", "  Iridium  ", "Iridium", "Iridium", "s Iridium", 192.217, "54:Xe:6s:2:4f:14:5d:7:", 2.1f},
    {78, "Pt", "  Platina  ", "Platinum", "Platinum", "e Platin", 195.078, "54:Xe:6s:1:4f:14:5d:9:", 2.2f},
    {79, "Au", "  Zlato  ", "Aurum", "Gold", "s Gold", 196.96655, "54:Xe:6s:1:4f:14:5d:10:", 2.3f},
    {80, "Hg", "  Rtuť  ", "Hydrargyrum", "Mercury", "e Quecksilber", 200.59, "54:Xe:6s:2:4f:14:5d:10:", 1.8f},
    {81, "Tl", "  Thallium  ", "Thallium", "Thallium", "s Thallium", 204.3833, "54:Xe:6s:2:4f:14:5d:10:6p:1:", 1.9f},
    {82, "Pb", "  Olovo  ", "Plumbum", "Lead", "s Blei", 207.2, "54:Xe:6s:2:4f:14:5d:10:6p:2:", 1.8f},
    {83, "Bi", "  Bismut  ", "Bismuthum", "Bismuth", "r Wismut", 208.98038, "54:Xe:6s:2:4f:14:5d:10:6p:3:", 1.8f},
    {84, "Po", "  Polonium  ", "Polonium", "Polonium", "s Polonium", 209.0, "54:Xe:6s:2:4f:14:5d:10:6p:4:", 2.0f},
    {85, "At", "  Astat  ", "Astatium", "Astatine", "r Astatin", 210.0, "54:Xe:6s:2:4f:14:5d:10:6p:5:", 2.2f},
    {86, "Rn", "  Radon  ", "Radon", "Radon", "r Radon", 222.0, "54:Xe:6s:2:4f:14:5d:10:6p:6:", 0.0f},
    {87, "Fr", "  Francium  ", "Francium", "Francium", "s Francium", 223.0, "86:Rn:7s:1:", 0.7f},
    {88, "Ra", "  Radium  ", "Radium", "Radium", "s Radium", 226.0, "86:Rn:7s:2:", 0.9f},
    {89, "Ac", "  Aktinium  ", "Actinium", "Actinium", "s Akinium", 227.0, "86:Rn:7s:2:6d:1:", 1.1f},
    {90, "Th", "  Thorium  ", "Thorium", "Thorium", "s Thorium", 232.0381, "86:Rn:7s:2:5f:0:6d:2:", 1.3f},
    {91, "Pa", "  Protaktinium  ", "Protactinium", "Protactinium", "s Protaktiniu", 231.03588, "86:Rn:7s:2:5f:2:6d:1:", 1.3f},
    {92, "U", "  Uran  ", "Uranium", "Uranium", "r Uran", 238.02891, "86:Rn:7s:2:5f:3:6d:1:", 1.3f},
    {93, "Np", "  Neptunium  ", "Neptunium", "Neptunium", "s Neptunium", 237.0, "86:Rn:7s:2:5f:4:6d:1:", 1.3f},
    {94, "Pu", "  Plutonium  ", "Plutonium", "Plutonium", "s Plutonium", 244.0, "86:Rn:7s:2:5f:6:", 1.3f},
    {95, "Am", "  Americium  ", "Americium", "Americium", "s Amerizium", 243.0, "86:Rn:7s:2:5f:7:", 1.3f},
    {96, "Cm", "  Curium  ", "Curium", "Curium", "s Curium", 247.0, "86:Rn:7s:2:5f:7:6d:1:", 1.3f},
    {97, "Bk", "  Berkelium  ", "Berkelium", "Berkelium", "s Berkelium", 247.0, "86:Rn:7s:2:5f:9:", 1.3f},
    {98, "Cf", "  Kalifornium  ", "Californium", "Californium", "s Californium", 251.0, "86:Rn:7s:2:5f:10:", 1.3f},
    {99, "Es", "  Einsteinium  ", "Einsteinium", "Einsteinium", "s Einsteinium", 252.0, "86:Rn:7s:2:5f:11:", 1.3f},
    {100, "Fm", "  Fermium   ", "Fermium", "Fermium", "s Fermium", 257.0, "86:Rn:7s:2:5f:12:", 1.3f},
    {101, "Md", "  Mendelevium  ", "Mendelevium", "Mendelevium", "s Mendelevium", 258.0, "86:Rn:7s:2:5f:13:", 1.3f},
    {102, "No", "  Nobelium  ", "Nobelium", "Nobelium", "s Nobelium", 259.0, "86:Rn:7s:2:5f:14:", 1.3f},
    {103, "Lr", "  Lawrencium  ", "Laurentium", "Laurentium", "s Laurentium", 262.0, "86:Rn:7s:2:5f:14:6d:1:", 0.0f},
    {104, "Rf", "  Rutherfordium  ", "Rutherfordium", "Rutherfordium", "s Rutherfordium", 261.0, "86:Rn:7s:2:5f:14:6d:2:", 0.0f},
    {105, "Db", "  Dubnium  ", "Dubnium", "Dubnium", "s Dubnium", 262.0, "", 0.0f},
    {106, "Sg", "  Seaborgium  ", "Seaborgium", "Seaborgium", "s Seaborgium", 263.0, "", 0.0f},
    {107, "Bh", "  Bohrium  ", "Bohrium", "Bohrium", "s Bohrium", 262.0, "", 0.0f},
    {108, "Hs", "  Hassium  ", "Hassium", "Hassium", "s Hassium", 265.0, "", 0.0f},
    {109, "Mt", "  Meitnerium  ", "Meitnerium", "Meitnerium", "s Meitnerium", 266.0, "", 0.0f},

    // Darmstadtium to oganesson, shown with the setting "118 prvků", made as meitnerium is made:
    // the name in each language, the mass number of the longest-lived known isotope as the
    // mass, no configuration, no electronegativity (and no oxidation numbers).
    //
    // Names and symbols (English = Latin = the IUPAC name, as for 104 to 109): IUPAC
    // Recommendations, Pure Appl. Chem. 75, 1613 (2003) for Ds; 76, 2101 (2004) for Rg;
    // 82, 753 (2010) for Cn; 84, 1669 (2012) for Fl and Lv; 88, 1225 (2016),
    // doi:10.1515/pac-2016-0501, for Nh, Mc, Ts and Og. The endings -ine and -on of 117 and 118
    // are IUPAC's for groups 17 and 18 ("How to name new chemical elements", IUPAC
    // Recommendations 2016, doi:10.1515/pac-2015-0802). No Latin form other than the IUPAC
    // name is attested for any of them (for 117 and 118 none at all); the IUPAC name stands.
    //
    // German: the IUPAC names unchanged, but 117 "Tenness", as the GDCh's panel with the
    // German, Austrian and Swiss IUPAC members decided (GDCh, "Expertenrunde schlägt deutsche
    // Namen für neue Elemente vor", 28 Apr 2017; Nachrichten aus der Chemie 65, 738 (2017)).
    // The article "s" (das) is that of every "-ium" element here; no dictionary giving it was
    // reached, German usage (das Darmstadtium, es for Tenness) agrees.
    //
    // Czech: no decision of the Czech Chemical Society and no Czech nomenclature text naming all
    // nine was found; P. Holý, "O českých názvech prvků a jejich značkách", Chem. Listy 116, 242
    // (2022), doi:10.54779/chl20220242, may hold one (only its abstract was reachable: just 19
    // elements keep Czech names of their own, the rest the international stem). The names are
    // Czech usage: kopernicium (Jazykofil 2009, Tiscali 2011), flerovium and livermorium
    // (Tiscali, 4 Dec 2011), nihonium, tennessin and oganesson (ČTK, 9 Jun 2016, in iDNES and
    // Globe24), darmstadtium, roentgenium and moscovium the international names unchanged (ČTK
    // writes "moskovium"; the international form is kept). Capitalised and with the blanks of
    // every cell, as the tooltips show them.
    //
    // Masses: the longest-lived isotope in NUBASE2020 (F.G. Kondev et al., Chin. Phys. C 45,
    // 030001 (2021), doi:10.1088/1674-1137/abddae), with its half-life:
    //   Ds 282 (4.2 ± 3.3 min; older tables give 281, here 14 s), Rg 282 (130 ± 50 s),
    //   Cn 285 (30 ± 8 s; 286 has 30 ± 30 s), Nh 286 (12 ± 5 s),
    //   Fl 290 (80 ± 60 s; older tables give 289, here 2.1 s), Mc 290 (840 ± 360 ms),
    //   Lv 293 (70 ± 30 ms), Ts 294 (70 ± 30 ms),
    //   Og 294 (0.7 ± 0.3 ms; NUBASE2020 also lists 295 with 680 ± 540 ms from one tentative
    //   observation, never evaluated; 294 is the isotope of the discovery).
    {110, "Ds", "  Darmstadtium  ", "Darmstadtium", "Darmstadtium", "s Darmstadtium", 282.0, "", 0.0f},
    {111, "Rg", "  Roentgenium  ", "Roentgenium", "Roentgenium", "s Roentgenium", 282.0, "", 0.0f},
    {112, "Cn", "  Kopernicium  ", "Copernicium", "Copernicium", "s Copernicium", 285.0, "", 0.0f},
    {113, "Nh", "  Nihonium  ", "Nihonium", "Nihonium", "s Nihonium", 286.0, "", 0.0f},
    {114, "Fl", "  Flerovium  ", "Flerovium", "Flerovium", "s Flerovium", 290.0, "", 0.0f},
    {115, "Mc", "  Moscovium  ", "Moscovium", "Moscovium", "s Moscovium", 290.0, "", 0.0f},
    {116, "Lv", "  Livermorium  ", "Livermorium", "Livermorium", "s Livermorium", 293.0, "", 0.0f},
    {117, "Ts", "  Tennessin  ", "Tennessine", "Tennessine", "s Tenness", 294.0, "", 0.0f},
    {118, "Og", "  Oganesson  ", "Oganesson", "Oganesson", "s Oganesson", 294.0, "", 0.0f},
};

static_assert(std::size(kRecords) == kKnownElements);

} // namespace

const ElementRecord *record(int number)
{
    if (number < 1 || number > kKnownElements)
        return nullptr;
    return &kRecords[number - 1];
}

QString symbol(int number)
{
    const ElementRecord *r = record(number);
    return r ? QString::fromUtf8(r->symbol) : QString();
}

QString czechName(int number)
{
    const ElementRecord *r = record(number);
    return r ? QString::fromUtf8(r->czechName) : QString();
}

bool lookUp(int index, int shown, CurrentElement &element, QString *configuration)
{
    Q_ASSERT(shown == kDesignedElements || shown == kKnownElements);
    if (index < 0 || index > shown)
        return false;
    element.number = qint16(index);
    const ElementRecord *r = record(index);
    if (!r)
        return true; // the spare cell 0: only the number changes
    element.latinName = QString::fromUtf8(r->latin);
    element.englishName = QString::fromUtf8(r->english);
    element.germanName = QString::fromUtf8(r->german);
    element.atomicMass = r->ar;
    element.electronegativity = r->electronegativity;
    if (configuration)
        *configuration = QString::fromUtf8(r->configuration);
    return true;
}

} // namespace catalogue
