// SPDX-License-Identifier: GPL-3.0-or-later
// The wording of the help pages and of the bibliography. Page 1 says why
// the finite-state automaton is a powerful way to solve problems, page 2
// where it is used (compilers, decoders of transmissions, a Morse monitor),
// page 3 what an automaton is and what this program's one recognises, and
// page 4 what it answers, as the model of the "VAL" conversion routine.
// Pages 1 and 3 stop in mid-sentence with "..." and the next page takes the
// sentence up again. The pages name no key and no option: the keys and the
// program's options are taught by the manual page. Capitals carry the
// accents that code page 437 has (É, Ñ); it has no capital Á, Í, Ó or Ú.
#include "help/help_texts.hpp"

#include <algorithm>

#include "platform/cp437.hpp"
#include "platform/screen_landmarks.hpp"

namespace zorvelan {
namespace {

// clang-format off
constexpr std::array<std::string_view, 9> kPage1 = {
    "EL MODELO DEL AUTOMATA DE ESTADOS FINITOS HA PROBADO SER UNA"_cp437,
    "TÉCNICA PODEROSA PARA RESOLVER PROBLEMAS. EN VEZ DE UN PROGRAMA LLENO DE"_cp437,
    "CONDICIONES, EL PROBLEMA SE DESCRIBE CON UN NUMERO FIJO DE ESTADOS Y UNAS"_cp437,
    "REGLAS: EN CADA ESTADO, EL SIMBOLO QUE LLEGA DICE A QUÉ ESTADO SE PASA."_cp437,
    "EL AUTOMATA LEE UN SIMBOLO CADA VEZ, NUNCA VUELVE ATRAS Y SOLO RECUERDA"_cp437,
    "EN QUÉ ESTADO ESTA; POR ESO NECESITA POCA MEMORIA, TARDA LO MISMO EN CADA"_cp437,
    "SIMBOLO Y SE PUEDE REVISAR REGLA POR REGLA. LAS REGLAS CABEN EN UNA TABLA,"_cp437,
    "Y OTRA TABLA RESUELVE OTRO PROBLEMA CON EL MISMO PROGRAMA. POR ESO MUCHOS"_cp437,
    "PROBLEMAS PRACTICOS SE RESUELVEN HOY CON EL MODELO DEL AUTOMATA..."_cp437,
};

// The Morse monitor reads letters already decoded: an S always leads to S
// (the last S of one SOS may begin the next), so three states are enough.
constexpr std::array<std::string_view, 9> kPage2 = {
    "...DE ESTADOS FINITOS. PARTES DE COMPILADORES DE LENGUAJE DE"_cp437,
    "PROGRAMACION SE CONSTRUYEN ASI, Y TAMBIÉN CIRCUITOS QUE DECODIFICAN EN EL"_cp437,
    "HARDWARE LAS TRANSMISIONES ELECTRONICAS. UN MONITOR DE CODIGO MORSE QUE DA"_cp437,
    "LA ALERTA AL DETECTAR SOS (TRES PUNTOS, TRES RAYAS, TRES PUNTOS) SE HACE"_cp437,
    "CON UN AUTOMATA DE TRES ESTADOS SOBRE LAS LETRAS QUE RECIBE: ESPERA, S (LA"_cp437,
    "ULTIMA FUE UNA S) Y SO (UNA S Y LUEGO UNA O). UNA S LLEVA SIEMPRE A S, Y SI"_cp437,
    "LLEGA EN SO DA LA ALERTA; UNA O EN S LLEVA A SO, Y EN OTRO ESTADO REGRESA A"_cp437,
    "ESPERA, COMO CUALQUIER OTRA LETRA. EL MONITOR SOLO RECUERDA SU ESTADO."_cp437,
    "(ENTIENDE COMO SE HACE ESTO?)..."_cp437,
};

constexpr std::array<std::string_view, 9> kPage3 = {
    "UN AUTOMATA ES EN SI \"UN MODELO MATEMATICO PARA EJECUTAR UNA"_cp437,
    "SERIE DE PASOS QUE RESUELVEN UN PROBLEMA\". ES LA BASE DE LOS ANALIZADORES"_cp437,
    "LEXICOS Y DE LOS COMPILADORES: EL ANALIZADOR LEE EL PROGRAMA FUENTE"_cp437,
    "CARACTER A CARACTER Y LO PARTE EN PALABRAS, NUMEROS Y SIGNOS; CUANDO UN"_cp437,
    "CARACTER NO CABE EN NINGUNA REGLA, EL COMPILADOR SEÑALA UN ERROR DE"_cp437,
    "SINTAXIS EN EL LUGAR EXACTO EN QUE APARECE. EL AUTOMATA DE ESTE PROGRAMA"_cp437,
    "RECONOCE SECUENCIAS DE CARACTERES: BLANCOS, UN SIGNO + O - SI LO HAY,"_cp437,
    "DIGITOS Y MAS BLANCOS. MIENTRAS LEE LOS DIGITOS ACUMULA EL VALOR (VALOR"_cp437,
    "POR 10 MAS EL DIGITO), Y ASI VIGILA QUE EL NUMERO NO SE SALGA DEL..."_cp437,
};

constexpr std::array<std::string_view, 8> kPage4 = {
    "...RANGO DE LOS ENTEROS QUE MANEJA PASCAL Y REGRESA UN ESTADO"_cp437,
    "DE ÉXITO O DE FRACASO. CON ÉXITO, EL TEXTO SE CONVIERTE EN UN NUMERO"_cp437,
    "ENTERO, DE -32767 A 32767, Y SE MUESTRA SU VALOR; CON FRACASO, EL TEXTO"_cp437,
    "REGRESA CON LA POSICION EXACTA DEL ERROR, LA DEL CARACTER EN QUE FALLO, Y"_cp437,
    "EL ERROR 106 SI NO TIENE FORMA DE NUMERO O EL 201 SI SE SALE DEL RANGO."_cp437,
    "ASI TRABAJA LA RUTINA DE PASCAL QUE CONVIERTE UN TEXTO EN NUMERO: DEVUELVE"_cp437,
    "EL VALOR O LA POSICION DEL PRIMER CARACTER QUE NO SIRVE. EL AUTOMATA ES"_cp437,
    "EL MODELO MATEMATICO DE LA RUTINA DE CONVERSION \"VAL\"."_cp437,
};

constexpr std::array<HelpPageText, kHelpPageCount> kPages = {{
    {"Pagina 1"_cp437, kPage1},
    {"Pagina 2"_cp437, kPage2},
    {"Pagina 3"_cp437, kPage3},
    {"Pagina 4"_cp437, kPage4},
}};
// Each label is what a reader of the screen finds a help page by.
static_assert(std::all_of(kPages.begin(), kPages.end(), [](const auto& page) {
  return page.label.starts_with(landmarks::kHelpPageLabel);
}));

constexpr std::array<HelpTextLine, 8> kBibliography = {{
    {12, 7, "  BIBLIOGRAFIA:"_cp437},
    {12, 9, "\"PASCAL PROGRAMACION ESTRUCTURADA\""_cp437},
    {12, 11, "AUTORES: ROSENDO ALDANA MORET Y CLARA IBARRA SOLIS"_cp437},
    {12, 13, "EDITORIAL: LIBROS TECNICOS ORBALIA, SEGUNDA EDICION"_cp437},
    {12, 15, "INVESTIGACION Y PROGRAMA: EQUIPO ZORVELAN, 2026"_cp437},
    {12, 17, "CONTACTO: EQUIPO ZORVELAN, APARTADO POSTAL 437"_cp437},
    {12, 19, "INSTITUTO TECNOLOGICO DE ORBALIA, DEPTO. DE SISTEMAS"_cp437},
    {12, 21, "REPUBLICA DE ORBALIA"_cp437},
}};
// clang-format on

}  // namespace

const std::array<HelpPageText, kHelpPageCount>& HelpPageTexts() {
  return kPages;
}

std::span<const HelpTextLine> BibliographyLines() { return kBibliography; }

}  // namespace zorvelan
