// The wording of the help pages and of the bibliography. Pages 1 and 3 stop
// in mid-sentence with "..." and the next page takes the sentence up again.
// After each page's first line they explain this program's automaton: its
// states, its classes, its table, the trailing blanks, the range, and the
// keys. Capitals carry the accents that code page 437 has (É, Ñ); it has
// no capital Á, Í, Ó or Ú. Option names are lower case, as they are typed.
#include "help/help_texts.hpp"

#include "platform/cp437.hpp"

namespace zorvelan {
namespace {

// clang-format off
constexpr std::array<std::string_view, 9> kPage1 = {
    "EL MODELO DEL AUTOMATA DE ESTADOS FINITOS HA PROBADO SER UNA"_cp437,
    "TÉCNICA PODEROSA: EL AUTOMATA LEE UN SIMBOLO CADA VEZ Y SOLO RECUERDA EN"_cp437,
    "QUE ESTADO ESTA. EL DE ESTE PROGRAMA TIENE CUATRO. INICIO: AUN NO HA LEIDO"_cp437,
    "MAS QUE BLANCOS. SIGNO: HA LEIDO UN + O UN - Y ESPERA EL PRIMER DIGITO."_cp437,
    "DIGITOS: HA LEIDO AL MENOS UN DIGITO Y NINGUN BLANCO DESPUÉS DE ELLOS."_cp437,
    "COLA: TRAS LOS DIGITOS VINO UN BLANCO, Y YA SOLO CABEN BLANCOS Y EL FIN."_cp437,
    "DIGITOS Y COLA SON LOS ESTADOS DE ACEPTACION: SI LA LINEA SE ACABA EN UNO"_cp437,
    "DE ELLOS, EL TEXTO ES UN NUMERO ENTERO; SI NO, SE RECHAZA. CADA PASO LO"_cp437,
    "DECIDE UNA TABLA DE TRANSICIONES, COMO EN TODO AUTOMATA..."_cp437,
};

constexpr std::array<std::string_view, 9> kPage2 = {
    "...DE ESTADOS FINITOS. PARTES DE COMPILADORES DE LENGUAJE DE"_cp437,
    "PROGRAMACION SE CONSTRUYEN ASI. ESTE AUTOMATA REPARTE LOS CARACTERES EN"_cp437,
    "SEIS CLASES: BLANCO (EL ESPACIO), MAS (+), MENOS (-), DIGITO (0 A 9), FIN"_cp437,
    "(LA MARCA DE CODIGO 0 QUE SIGUE A LA LINEA) Y OTRO (TODOS LOS DEMAS). LA"_cp437,
    "TABLA TIENE UNA FILA POR ESTADO Y UNA COLUMNA POR CLASE; CADA CASILLA DA"_cp437,
    "LA ACCION Y EL ESTADO SIGUIENTE. VÉALA CON zorvelan --tabla: EN LA FILA"_cp437,
    "INICIO, LA COLUMNA DIGITO DICE ACUMULAR Y LLEVA A DIGITOS. UNA CASILLA"_cp437,
    "RECHAZAR TERMINA CON EL ERROR 106, EN EL CARACTER QUE SE ESTABA LEYENDO."_cp437,
    "(ENTIENDE COMO SE HACE ESTO?)..."_cp437,
};

constexpr std::array<std::string_view, 9> kPage3 = {
    "UN AUTOMATA ES EN SI \"UN MODELO MATEMATICO PARA EJECUTAR UNA"_cp437,
    "SERIE DE PASOS QUE RESUELVEN UN PROBLEMA\". ES LA BASE DE LOS"_cp437,
    "ANALIZADORES LEXICOS Y DE LOS COMPILADORES: GRACIAS A ÉL UN COMPILADOR"_cp437,
    "SEÑALA CADA ERROR EN EL CARACTER EXACTO EN QUE APARECE. AQUI, UN BLANCO"_cp437,
    "DESPUÉS DE LOS DIGITOS LLEVA DE DIGITOS A COLA: EL NUMERO YA TERMINO, Y EN"_cp437,
    "COLA OTRO DIGITO SE RECHAZA, PORQUE \"3 2\" NO ES UN NUMERO SINO DOS. AL"_cp437,
    "LEER, EL AUTOMATA ACUMULA EL VALOR SIN SIGNO (VALOR POR 10 MAS EL DIGITO)"_cp437,
    "Y SOLO AL ACEPTAR LE PONE EL SIGNO: \"-32768\" SE RECHAZA CON EL ERROR 201"_cp437,
    "PORQUE SU VALOR ABSOLUTO PASA DE 32767. ASI VIGILA QUE NO SE SALGA DEL..."_cp437,
};

constexpr std::array<std::string_view, 8> kPage4 = {
    "...RANGO DE LOS ENTEROS QUE MANEJA PASCAL Y REGRESA UN ESTADO"_cp437,
    "DE ÉXITO, CON EL VALOR, O DE FRACASO, CON EL ERROR Y SU POSICION."_cp437,
    "EN EL CAMPO, [Enter] EJECUTA LA LINEA; [Esc] O UNA LINEA VACIA TERMINAN;"_cp437,
    "[F1] O ; ABREN ESTA AYUDA; LAS FLECHAS, [Home], [End], [Del], [Ins] Y"_cp437,
    "RETROCESO EDITAN. CON --pasos SE VE CADA PASO ABAJO: [Espacio] O [Enter]"_cp437,
    "LEEN EL CARACTER SIGUIENTE Y [Esc], EL RESTO SIN PARAR. --rapido HACE"_cp437,
    "CADA ESPERA DIEZ VECES MAS CORTA; --grafo LINEA DIBUJA EL CAMINO DE LINEA."_cp437,
    "EN LA PAGINA SIGUIENTE ENCONTRARA LA BIBLIOGRAFIA DE ESTA AYUDA."_cp437,
};

constexpr std::array<HelpPageText, kHelpPageCount> kPages = {{
    {"Pagina 1"_cp437, kPage1},
    {"Pagina 2"_cp437, kPage2},
    {"Pagina 3"_cp437, kPage3},
    {"Pagina 4"_cp437, kPage4},
}};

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
