// SPDX-License-Identifier: GPL-3.0-or-later
// The message table of the error box: the standard entries (a centred title
// and up to three explanation lines filling the box's 59 inner columns), the
// free entries with lines of their own, and the default line. Every line is
// laid out at compile time; a text that does not fit fails the build.
#include "messages/error_messages.hpp"

#include <array>
#include <cstddef>

#include "platform/cp437.hpp"

namespace zorvelan {
namespace {

constexpr int kLineWidth = 59;  // the inside of the box, columns 12 to 70
// The width left to a title once its two quotes and the spaces next to them
// are taken off the line.
constexpr int kTitleField = kLineWidth - 4;
// Bounds for the indent typed at the start of an explanation's text. Entry 4 uses one space and
// entry 106 three; PutExplanation stops the build for fewer than 1 or more than 5.
constexpr int kMinLeadingSpaces = 1;
constexpr int kMaxLeadingSpaces = 5;
// The capacity of StandardEntry::lines, and so the reason why standard texts end at row 16 at the
// latest.
constexpr int kMaxExplanationLines = 3;

// Places for a box that is not lifted; the error box subtracts its own rise when it writes a line.
// Row 13 stays empty between the title and the explanation.
constexpr std::int16_t kTextColumn = 12;
constexpr std::int16_t kTitleRow = 12;
constexpr std::int16_t kFirstExplanationRow = 14;

// -1 is the run-time's own code for what the operating system reports as 15.
constexpr std::int16_t kAliasCode = -1;
constexpr std::int16_t kAliasedCode = 15;

// One explanation line as typed in the table, before PutExplanation copies it into the pool. An
// empty text marks an unused slot, so an entry cannot hold a blank line in the middle: the lines
// after it would not be counted.
struct Explanation {
  std::string_view text;  // with its leading spaces
  // With false the line keeps its own length and nothing is written to the right of it.
  bool filled = true;     // filled up with spaces to the full width
};

// An entry before its layout. The title here has no quotes and no centring; PutTitle adds both for
// the box, while ErrorMessageTitle hands out this bare form.
struct StandardEntry {
  // Found by a linear search that takes the first match, so the order of the entries is free, but
  // a code must stand only once in this table and kFreeEntries together; a second entry would
  // never be shown.
  std::int16_t code;
  std::string_view title;
  // Added to the centred number of leading spaces: a few titles sit one
  // column left or right of the centre.
  int shift;
  // Filled from the front; slots left out of the braces get an empty text.
  std::array<Explanation, kMaxExplanationLines> lines;
};

// Texts that more than one entry shows.
constexpr std::string_view kDeviceWriteTitle =
    "Error De Escritura En El Dispositivo"_cp437;
// Typed out to 59 characters, the longest a line may be, so one more letter stops the build.
// Shared lines without trailing spaces are filled up by PutExplanation.
constexpr std::string_view kHardwareLine =
    "  El Sistema Operativo Ha Encontrado Un Error De Hardware  "_cp437;
constexpr std::string_view kNoWriteLine =
    "  Que Imposibilitan La Escritura En El Dispositivo.        "_cp437;
constexpr std::string_view kMemoryLine1 =
    "  No Queda Memoria Libre Suficiente Para Completar La"_cp437;
// Code page 437 has one byte for each character, the accented ones too, so size() of a converted
// text is its width in screen columns. The whole layout below depends on that.
constexpr std::string_view kMemoryLine2 =
    "  Operación. Libere Memoria O Cierre Otros Programas."_cp437;
constexpr std::string_view kRenameLine1 =
    "  El Nombre Nuevo Debe Estar En La Misma Unidad Que El"_cp437;
constexpr std::string_view kRenameLine2 =
    "  Original; Copie El Archivo Y Borre Después El Original."_cp437;
constexpr std::string_view kSeekLine1 =
    "  La Cabeza Lectora No Encontró La Pista O El Sector"_cp437;
constexpr std::string_view kSeekLine2 =
    "  Buscado. El Disco Puede Estar Dañado O Mal Formateado."_cp437;
constexpr std::string_view kFloatLine =
    "  El Resultado De Una Operación De Coma Flotante Es"_cp437;

// clang-format off
constexpr std::array kStandardEntries = std::to_array<StandardEntry>({
    {1, "Número Inválido De Función"_cp437, 0,
     {{{"  Se Ha Solicitado Al Sistema Operativo Una Función Que No"_cp437},
       {"  Existe O Que No Está Disponible En Esta Versión."_cp437}}}},
    {2, "Archivo No Encontrado"_cp437, 0,
     {{{"  El Archivo Indicado No Existe En La Unidad O En El"_cp437},
       {"  Directorio Señalados. Revise El Nombre Y La Ruta."_cp437}}}},
    {3, "Encaminamiento No Encontrado"_cp437, 0,
     {{{"  Uno De Los Directorios De La Ruta Indicada No Existe."_cp437},
       {"  Revise El Encaminamiento Y Vuelva A Intentarlo."_cp437}}}},
    {4, "Demasiados Archivos Abiertos"_cp437, 0,
     {{{" Los Manejadores En El Sistema Operativo Son Insuficientes "_cp437},
       {" Coloque La Linea \"FILES=20\" En El Config.Sys, No Abra Mas "_cp437},
       {" De 15 Archivos Juntos En El Mismo Proceso.                "_cp437}}}},
    {5, "Acceso Al Archivo Denegado"_cp437, 0,
     {{{"  El Archivo Es De Sólo Lectura, Es Un Directorio O Está"_cp437},
       {"  En Uso Por Otro Proceso Que No Permite Compartirlo."_cp437}}}},
    {6, "Manipulador De Archivos Invalidos"_cp437, 0,
     {{{"  Se Ha Usado Un Manejador De Archivo Que El Sistema"_cp437},
       {"  Operativo No Reconoce O Que Ya Había Sido Cerrado."_cp437}}}},
    {8, "Memoria Insuficiente"_cp437, 0,
     {{{kMemoryLine1}, {kMemoryLine2}}}},
    {12, "Código De Acceso Inválido Al Archivo"_cp437, 0,
     {{{"  El Modo De Apertura Pedido Para El Archivo No Es Válido."_cp437}}}},
    {15, "Número de Unidad De Disco Inválido"_cp437, 0,
     {{{"  La Letra De Unidad Indicada No Corresponde A Ninguna"_cp437},
       {"  Unidad De Disco Instalada En El Sistema."_cp437}}}},
    {16, "No Se Puede Borrar El Directorio Actual"_cp437, -1,
     {{{"  El Directorio En Uso No Puede Eliminarse. Cambie Antes"_cp437},
       {"  A Otro Directorio Y Vuelva A Intentarlo."_cp437}}}},
    {17, "No Se Puede Renombrar Entre Unidades"_cp437, 0,
     {{{kRenameLine1}, {kRenameLine2}}}},
    {18, "No  Hay Mas  Archivos o  Directorios"_cp437, 0,
     {{{kRenameLine1}, {kRenameLine2}}}},

    {100, "Error De Lectura En El Disco"_cp437, 0,
     {{{"  No Se Pudo Leer Del Disco. Puede Que Se Haya Intentado"_cp437},
       {"  Leer Más Allá Del Final De Un Archivo."_cp437}}}},
    {101, "Error De Escritura En El Disco"_cp437, 0,
     {{{"  No Se Pudo Escribir En El Disco. Probablemente El Disco"_cp437},
       {"  Está Lleno O El Archivo No Admite Escritura."_cp437}}}},
    {102, "Archivo No Asignado"_cp437, -1,
     {{{"  Se Ha Intentado Abrir Un Archivo Al Que Aún No Se Le"_cp437},
       {"  Ha Asignado Un Nombre Externo."_cp437}}}},
    {103, "Archivo No Abierto"_cp437, 0,
     {{{"  Se Ha Intentado Leer, Escribir O Cerrar Un Archivo Que"_cp437},
       {"  No Había Sido Abierto Antes."_cp437}}}},
    {104, "Archivo No Abierto Para Entrada"_cp437, 0,
     {{{"  Se Ha Intentado Leer De Un Archivo Abierto Para Escribir."_cp437}}}},
    {105, "Archivo No Abierto Para Salida"_cp437, 0,
     {{{"  Se Ha Intentado Escribir En Un Archivo Abierto Para Leer."_cp437}}}},
    {106, "Formato Numérico Inválido"_cp437, -1,
     {{{"   La Lectura De Un Número No Presenta El Formato Normal   "_cp437},
       {"   Por Presentar Caracteres Literales Y/O Ascii.           "_cp437}}}},

    {150, "Disco Protegido Contra Escritura"_cp437, 0,
     {{{"  El Disco Tiene Activada La Protección Contra Escritura."_cp437},
       {"  Retire La Protección O Use Otro Disco."_cp437}}}},
    {151, "Unidad Desconocida"_cp437, 0,
     {{{"  El Sistema Operativo No Reconoce La Unidad Solicitada"_cp437},
       {"  O Su Controlador No Está Instalado."_cp437}}}},
    {152, "Unidad De Disco No Preparada"_cp437, 0,
     {{{"  La Unidad No Responde: Compruebe Que Haya Un Disco"_cp437},
       {"  Dentro Y Que La Puerta De La Unidad Esté Cerrada."_cp437}}}},
    {154, "Comprobación Redundante Cíclica"_cp437, 0,
     {{{"  Los Datos Leídos No Coinciden Con Su Código De Control;"_cp437},
       {"  El Disco Puede Estar Dañado O Mal Grabado."_cp437}}}},
    {156, "Error De Busqueda En El Disco"_cp437, 0,
     {{{kSeekLine1}, {kSeekLine2}}}},
    {157, "Tipo Del Medio Desconocido"_cp437, +1,
     {{{"  El Disco Insertado Tiene Un Formato Que El Sistema"_cp437},
       {"  Operativo No Reconoce. Pruebe A Formatearlo."_cp437}}}},
    {158, "Sector No Encontrado"_cp437, 0,
     {{{kSeekLine1}, {kSeekLine2}}}},
    {159, "Impresora Sin Papel"_cp437, -1,
     {{{"  La Impresora Se Ha Quedado Sin Papel. Coloque Papel Y"_cp437},
       {"  Vuelva A Intentar La Impresión."_cp437}}}},
    {160, kDeviceWriteTitle, +1,
     {{{kHardwareLine},
       {kNoWriteLine},
       {"  (Ejemplo: Impresora Apagada.)                            "_cp437}}}},
    {161, "Error De Lectura En El Dispositivo"_cp437, +1,
     {{{kHardwareLine},
       {"  Que Imposibilita La Lectura En El Dispositivo.           "_cp437},
       {"  (Ejemplo: Intentar Leer Datos De La Impresora.)          "_cp437}}}},
    {162, "Insuficiente Memoria"_cp437, 0,
     {{{kMemoryLine1}, {kMemoryLine2}}}},

    {200, "División Entre Cero"_cp437, -1,
     {{{"  El Programa Ha Intentado Dividir Un Número Entre Cero,"_cp437},
       {"  Operación Que No Está Definida."_cp437}}}},
    {201, "Error En El Rango"_cp437, -1,
     {{{"  El Indice De Un Arreglo Esta Fuera De Rango, El Programa "_cp437},
       {"  Ha Asignado Un Valor Fuera De Rango A Una Variable, ó Se "_cp437},
       {"  Ha Pasado Un Valor Fuera De Rango A Una Subrutina.       "_cp437}}}},
    {202, "Desbordamiento De La Memoria De La Pila"_cp437, 0,
     {{{"  La Pila Se Ha Llenado: Hay Demasiadas Llamadas Anidadas"_cp437},
       {"  A Subrutinas O Variables Locales Demasiado Grandes."_cp437},
       {"  Aumente El Tamaño De La Pila O Reduzca La Recursión."_cp437}}}},
    {203, "Desbordamiento De La Memoria Del Montón"_cp437, 0,
     {{{"  No Queda Espacio En El Montón Para Una Variable Dinámica"_cp437},
       {"  Nueva. Libere Las Variables Que Ya No Se Usen O"_cp437},
       {"  Aumente El Tamaño Del Montón."_cp437}}}},
    {204, "Operación De Apuntador Inválida"_cp437, 0,
     {{{"  Se Ha Liberado Un Apuntador Nulo O Que No Apunta A Un"_cp437},
       {"  Bloque Del Montón, O Se Ha Liberado Dos Veces."_cp437}}}},
    {205, "Desbordamiento En Operación De Coma Flotante"_cp437, 0,
     {{{kFloatLine},
       {"  Demasiado Grande Para Representarse En El Tipo Real"_cp437},
       {"  Usado. Revise Los Valores Que Intervienen En El Cálculo."_cp437}}}},
    {206, "Desbordamiento Inferior En Operación De Coma Flotante"_cp437, 0,
     {{{kFloatLine},
       {"  Demasiado Pequeño Para Representarse Y Se Ha Perdido"_cp437},
       {"  Su Precisión. Revise Los Valores Del Cálculo."_cp437}}}},
    {207, "Operación De Punto Flotante Inválida"_cp437, 0,
     {{{"  Se Ha Pedido Una Operación Sin Sentido En Coma Flotante,"_cp437},
       {"  Como La Raíz Cuadrada O El Logaritmo De Un Número"_cp437},
       {"  Negativo, O Un Valor Demasiado Grande Para Redondear."_cp437}}}},
    {208, "Gestor De Solapamiento No Instalado"_cp437, 0,
     {{{"  El Programa Usa Solapamientos Pero No Ha Iniciado Su"_cp437},
       {"  Gestor. Llame A La Rutina De Inicio Del Gestor Antes De"_cp437},
       {"  Usar Cualquier Subrutina Solapada."_cp437}}}},
    {209, "Error De Lectura En Archivo De Solapamiento"_cp437, 0,
     {{{"  No Se Pudo Leer Una Subrutina Solapada De Su Archivo:"_cp437},
       {"  El Archivo Falta, Está Dañado O No Corresponde."_cp437}}}},
    {210, "Objeto No Inicializado"_cp437, 0,
     {{{"  Se Ha Llamado A Un Método Virtual De Un Objeto Cuyo"_cp437},
       {"  Constructor No Se Ha Ejecutado. Llame Al Constructor"_cp437},
       {"  Antes De Usar El Objeto."_cp437}}}},
    {211, "Llamada A Un Método Abstracto"_cp437, 0,
     {{{"  Se Ha Llamado A Un Método Abstracto, Que No Tiene"_cp437},
       {"  Cuerpo. El Tipo Derivado Debe Reemplazarlo Con Su"_cp437},
       {"  Propia Versión Del Método."_cp437}}}},
    {212, "Error En El Registro De Flujo"_cp437, 0,
     {{{"  Se Ha Intentado Guardar O Leer En Un Flujo Un Tipo De"_cp437},
       {"  Objeto Que No Ha Sido Registrado Para Ello."_cp437}}}},
    {213, "Indice De La Colección Fuera De Rango"_cp437, 0,
     {{{"  El Indice Usado Para Acceder A Un Elemento No Existe"_cp437},
       {"  En La Colección: Es Negativo O Mayor Que Su Cuenta."_cp437}}}},
    {214, "Desbordamiento En La Colección"_cp437, 0,
     {{{"  Se Ha Intentado Añadir Un Elemento A Una Colección Que"_cp437},
       {"  Ya Ha Alcanzado Su Tamaño Máximo. Reduzca El Número De"_cp437},
       {"  Elementos O Use Una Colección Más Grande."_cp437}}}},

    // The device error seen on a disk: the title and first two lines of
    // 160, and an example that is not filled up to the box's width.
    {501, kDeviceWriteTitle, +1,
     {{{kHardwareLine},
       {kNoWriteLine},
       {"  (Ejemplo: Disco Lleno ó Espacio Insuficiente.)"_cp437, false}}}},
});
// clang-format on

constexpr std::size_t ExplanationCount(const StandardEntry& entry) {
  std::size_t count = 0;
  // The bounds test has to come first: entry 4 uses all three slots, and lines[3] must not be
  // read. Entry 12, with one text, stops at the empty second slot and gives 1.
  while (count < entry.lines.size() && !entry.lines[count].text.empty()) {
    ++count;
  }
  return count;
}

// Each entry counts its title and its explanations: entry 12 adds 2 lines, entry 4 adds 4. The sum
// sizes the pool and the line array, so adding an entry to the table needs no number changed by
// hand.
constexpr std::size_t CountStandardLines() {
  std::size_t count = 0;
  for (const StandardEntry& entry : kStandardEntries) {
    count += 1 + ExplanationCount(entry);
  }
  return count;
}

constexpr std::size_t kStandardLineCount = CountStandardLines();

// The characters of every standard line, kLineWidth apart.
struct LinePool {
  // Line n starts at n * 59 and has no terminator; its end is known only from `lengths`. Cells
  // behind a line that is not filled up stay zero.
  std::array<char, kStandardLineCount * kLineWidth> chars{};
  // 59 for a title or a filled line, less for the others. It keeps the zero characters behind a
  // short line out of the view made from it.
  std::array<std::size_t, kStandardLineCount> lengths{};
};

// Writes the leading spaces, a quote, a space, the title, a space, a quote, and spaces up to the
// full width. For the 21 characters of entry 2 the lead is (55 - 21) / 2 = 17: the quotes land at
// offsets 17 and 41, the title at 19 to 39, and 17 spaces remain on the right.
consteval void PutTitle(LinePool& pool, std::size_t line,
                        const StandardEntry& entry) {
  const int length = static_cast<int>(entry.title.size());
  // A title of even length leaves an odd space over, which goes to the right: the 20 characters of
  // entry 158 get 17 spaces before and 18 after. The shift comes after the halving, so the -1 of
  // entry 102, with 19 characters, turns 18 into 17.
  const int lead = (kTitleField - length) / 2 + entry.shift;
  // Both tests are needed. Division rounds toward zero, so a title of 56 characters still gets a
  // lead of 0, and only the second test, 0 + 56 + 4 > 59, catches it. Past this point no write can
  // run into the next line's slot.
  if (lead < 0 || lead + length + 4 > kLineWidth) {
    // Reaching a throw during constant evaluation is a compile error, so this text is for whoever
    // edits the table; nothing is thrown at run time.
    throw "title does not fit the box";
  }
  char* out = pool.chars.data() + line * kLineWidth;
  int at = 0;
  const auto put = [&](char c) { out[at++] = c; };
  for (int i = 0; i < lead; ++i) {
    put(' ');
  }
  put('"');
  put(' ');
  for (const char c : entry.title) {
    put(c);
  }
  put(' ');
  put('"');
  while (at < kLineWidth) {
    put(' ');
  }
  pool.lengths[line] = kLineWidth;
}

// Copies one line as typed. Nothing is centred here: the indent is part of the text and is only
// checked.
consteval void PutExplanation(LinePool& pool, std::size_t line,
                              const Explanation& explanation) {
  const std::string_view text = explanation.text;
  const std::size_t lead = text.find_first_not_of(' ');
  // npos means a text of nothing but spaces. An empty text would give it as well, but BuildPool
  // does not pass one, since ExplanationCount stops there. Exactly 59 characters still fit.
  if (lead == std::string_view::npos || lead < kMinLeadingSpaces ||
      lead > kMaxLeadingSpaces || text.size() > kLineWidth) {
    throw "explanation line breaks the box's layout";
  }
  char* out = pool.chars.data() + line * kLineWidth;
  std::size_t at = 0;
  for (const char c : text) {
    out[at++] = c;
  }
  // Left unfilled, the example line of entry 501 is stored with its own 48 characters, and that
  // length goes into the pool.
  if (explanation.filled) {
    while (at < kLineWidth) {
      out[at++] = ' ';
    }
  }
  pool.lengths[line] = at;
}

consteval LinePool BuildPool() {
  LinePool pool;
  std::size_t line = 0;
  for (const StandardEntry& entry : kStandardEntries) {
    PutTitle(pool, line++, entry);
    for (std::size_t i = 0; i < ExplanationCount(entry); ++i) {
      PutExplanation(pool, line++, entry.lines[i]);
    }
  }
  return pool;
}

// The views in kStandardLines point into these characters, so the pool has to be a constant at
// namespace scope, defined before them. Pointers into a pool local to a function could not be kept
// in a constant.
constexpr LinePool kPool = BuildPool();

// Gives each pooled line its place on the screen and a view of its characters, without copying the
// text again.
consteval std::array<MessageLine, kStandardLineCount> BuildStandardLines() {
  std::array<MessageLine, kStandardLineCount> lines{};
  std::size_t line = 0;
  for (const StandardEntry& entry : kStandardEntries) {
    const std::size_t count = 1 + ExplanationCount(entry);
    // `i` starts again with each entry and decides the row; `line` runs on and picks the slot in
    // the pool.
    for (std::size_t i = 0; i < count; ++i, ++line) {
      // The title goes to row 12 and explanations 1, 2 and 3 to rows 14, 15 and 16. `i` is
      // unsigned, so i - 1 is only worked out once `i` is at least 1.
      const auto row = static_cast<std::int16_t>(
          i == 0 ? kTitleRow : kFirstExplanationRow + (i - 1));
      lines[line] = {kTextColumn, row,
                     std::string_view(kPool.chars.data() + line * kLineWidth,
                                      kPool.lengths[line])};
    }
  }
  return lines;
}

// One flat array in which the lines of an entry lie side by side, so that a span can stand for a
// whole message.
constexpr std::array kStandardLines = BuildStandardLines();

// clang-format off
constexpr std::array<MessageLine, 2> k215Lines = {{
    {17, 12, "\" Desbordamiento de Operaciones Aritmeticas \"     "_cp437},
    {13, 14, "Utilize la Directiva {$Q-} Para eliminar este problema"_cp437},
}};
// The free messages carry their own columns, quotes and spaces and do not pass through PutTitle or
// PutExplanation, so a changed text has to be measured by hand. The first line here has 50
// characters and runs from column 17 to 66, inside the box's last column, 70.
constexpr std::array<MessageLine, 2> k500Lines = {{
    {17, 12, "\"Función Desactivada en MS-DOS Version 7.10 ó más\""_cp437},
    {17, 14, " Posiblemente este en ambiente \"Windows 95 ó 98\""_cp437},
}};
// A message of a single line stands in row 14, and its starting column depends on its length:
// these 52 characters run from column 15 to 66.
constexpr std::array<MessageLine, 1> k502Lines = {{
    {15, 14, "\"No se puede DESENCRIPTAR un archivo sobre si mismo\""_cp437},
}};
constexpr std::array<MessageLine, 1> k503Lines = {{
    {17, 14, "\"No se puede ENCRIPTAR un archivo sobre si mismo\""_cp437},
}};
constexpr std::array<MessageLine, 1> k504Lines = {{
    {17, 14, "\"No se puede COPIAR un archivo sobre si mismo\""_cp437},
}};
// The heading is in row 12 and the consequence in row 15, with two empty rows between; k508Lines
// is laid out the same way.
constexpr std::array<MessageLine, 2> k505Lines = {{
    {21, 12, "\"El  archivo es una ETIQUETA de VOLUMEN\""_cp437},
    {25, 15, "Acceso Denegado a ese Archivo"_cp437},
}};
// One quotation spread over four lines.
constexpr std::array<MessageLine, 4> k506Lines = {{
    {21, 12, "  \"    UNIDAD NO PREPARADA, "_cp437},
    {21, 13, "       SECTOR NO ENCONTRADO, "_cp437},
    {21, 14, "    ENCAMINAMIENTO NO ENCONTRADO "_cp437},
    {21, 15, "    ó ARCHIVO(S) NO ENCONTRADO(S) \" "_cp437},
}};
// One quotation over two rows. The space that opens the second line puts its first word in column
// 18, under the first letter after the quote.
constexpr std::array<MessageLine, 2> k507Lines = {{
    {17, 13, "\"No se puede RENOMBRAR usando el mismo nombre"_cp437},
    {17, 14, " actual para su RENOMBRAMIENTO\""_cp437},
}};
constexpr std::array<MessageLine, 2> k508Lines = {{
    {25, 12, "  \"No se Puede Comprimir\""_cp437},
    {25, 15, "El Archivo no contiene datos"_cp437},
}};
constexpr std::array<MessageLine, 1> k509Lines = {{
    {15, 14, "\"No se puede COMPRIMIR un archivo sobre si mismo\""_cp437},
}};
constexpr std::array<MessageLine, 1> k510Lines = {{
    {15, 14, "\"No se puede DESCOMPRIMIR un archivo sobre si mismo\""_cp437},
}};
// Shown for a code that neither table has, so that the box is not left without a text.
constexpr std::array<MessageLine, 1> kDefaultLines = {{
    {30, 14, "\"Error Desconocido\""_cp437},
}};
// clang-format on

struct Entry {
  // The form shared by standard and free messages: once indexed, ErrorMessageLines treats both
  // alike.
  std::int16_t code;
  // Refers to one of the constant arrays above and owns nothing, so it stays valid for the whole
  // run.
  std::span<const MessageLine> lines;
};

// A new free message needs both its array and a row here; without the row its code shows the
// default line. 501 is absent because it is a standard entry.
constexpr std::array kFreeEntries = std::to_array<Entry>({
    {215, k215Lines},
    {500, k500Lines},
    {502, k502Lines},
    {503, k503Lines},
    {504, k504Lines},
    {505, k505Lines},
    {506, k506Lines},
    {507, k507Lines},
    {508, k508Lines},
    {509, k509Lines},
    {510, k510Lines},
});

// Cuts kStandardLines into one slice for each entry. Entry 1 has three lines and gets 0 to 2;
// `first` then moves to 3, where the slice of entry 2 begins.
consteval std::array<Entry, kStandardEntries.size()> BuildStandardIndex() {
  std::array<Entry, kStandardEntries.size()> index{};
  std::size_t first = 0;
  for (std::size_t i = 0; i < kStandardEntries.size(); ++i) {
    const std::size_t count = 1 + ExplanationCount(kStandardEntries[i]);
    index[i] = {
        kStandardEntries[i].code,
        std::span<const MessageLine>(kStandardLines).subspan(first, count)};
    // The count includes the title. Without it the next slice would begin with the last line of
    // this entry.
    first += count;
  }
  return index;
}

constexpr std::array kStandardIndex = BuildStandardIndex();

// Both lookups call this before they compare, so -1 gets the lines and the title of 15 without a
// second copy in the table. Other codes pass unchanged.
constexpr std::int16_t Unalias(std::int16_t code) {
  return code == kAliasCode ? kAliasedCode : code;
}

}  // namespace

// Looks in the standard entries, then in the free ones, then falls back on the default line, so
// the result is never empty. It points into constants: the caller may keep it and frees nothing.
std::span<const MessageLine> ErrorMessageLines(std::int16_t code) {
  code = Unalias(code);
  for (const Entry& entry : kStandardIndex) {
    if (entry.code == code) {
      return entry.lines;
    }
  }
  for (const Entry& entry : kFreeEntries) {
    if (entry.code == code) {
      return entry.lines;
    }
  }
  return kDefaultLines;
}

// Knows the standard entries only. For 215 or 500 the result is empty although ErrorMessageLines
// has lines for them, so an empty title does not mean an unknown code.
std::string_view ErrorMessageTitle(std::int16_t code) {
  code = Unalias(code);
  // Searches the source table and not the index, because the indexed title line already has its
  // quotes and spaces around it.
  for (const StandardEntry& entry : kStandardEntries) {
    if (entry.code == code) {
      return entry.title;
    }
  }
  return {};
}

}  // namespace zorvelan
