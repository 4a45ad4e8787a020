// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the error box's message table: the layout of the standard
// entries, the given texts, the lines that entries share, the free entries
// and the default.
#include "messages/error_messages.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/cp437.hpp"

namespace zorvelan {
namespace {

// The inside of the frame: columns 12 to 70 are 59 columns, and the frame itself stands one cell
// further out, at columns 11 and 71 and rows 10 and 20.
constexpr int kBoxTextWidth = 59;
constexpr int kBoxFirstColumn = 12;
constexpr int kBoxLastColumn = 70;
constexpr int kBoxFirstRow = 11;
constexpr int kBoxLastRow = 19;

// Expected layout of an entry that has a quoted title and explanation lines. The titles are in
// CP437, one byte for each character, so their size is also their width in columns.
struct StandardCase {
  std::int16_t code;
  std::string_view title;
  int shift;  // one fewer or one more leading space than centred
  // The title line is not counted, so an entry with 2 here has three lines in all.
  int explanation_lines;
};

// clang-format off
const StandardCase kStandardCases[] = {
    {-1, "Número de Unidad De Disco Inválido"_cp437, 0, 2},
    {1, "Número Inválido De Función"_cp437, 0, 2},
    {2, "Archivo No Encontrado"_cp437, 0, 2},
    {3, "Encaminamiento No Encontrado"_cp437, 0, 2},
    {4, "Demasiados Archivos Abiertos"_cp437, 0, 3},
    {5, "Acceso Al Archivo Denegado"_cp437, 0, 2},
    {6, "Manipulador De Archivos Invalidos"_cp437, 0, 2},
    {8, "Memoria Insuficiente"_cp437, 0, 2},
    {12, "Código De Acceso Inválido Al Archivo"_cp437, 0, 1},
    {15, "Número de Unidad De Disco Inválido"_cp437, 0, 2},
    {16, "No Se Puede Borrar El Directorio Actual"_cp437, -1, 2},
    {17, "No Se Puede Renombrar Entre Unidades"_cp437, 0, 2},
    {18, "No  Hay Mas  Archivos o  Directorios"_cp437, 0, 2},
    {100, "Error De Lectura En El Disco"_cp437, 0, 2},
    {101, "Error De Escritura En El Disco"_cp437, 0, 2},
    {102, "Archivo No Asignado"_cp437, -1, 2},
    {103, "Archivo No Abierto"_cp437, 0, 2},
    {104, "Archivo No Abierto Para Entrada"_cp437, 0, 1},
    {105, "Archivo No Abierto Para Salida"_cp437, 0, 1},
    {106, "Formato Numérico Inválido"_cp437, -1, 2},
    {150, "Disco Protegido Contra Escritura"_cp437, 0, 2},
    {151, "Unidad Desconocida"_cp437, 0, 2},
    {152, "Unidad De Disco No Preparada"_cp437, 0, 2},
    {154, "Comprobación Redundante Cíclica"_cp437, 0, 2},
    {156, "Error De Busqueda En El Disco"_cp437, 0, 2},
    {157, "Tipo Del Medio Desconocido"_cp437, +1, 2},
    {158, "Sector No Encontrado"_cp437, 0, 2},
    {159, "Impresora Sin Papel"_cp437, -1, 2},
    {160, "Error De Escritura En El Dispositivo"_cp437, +1, 3},
    {161, "Error De Lectura En El Dispositivo"_cp437, +1, 3},
    {162, "Insuficiente Memoria"_cp437, 0, 2},
    {200, "División Entre Cero"_cp437, -1, 2},
    {201, "Error En El Rango"_cp437, -1, 3},
    {202, "Desbordamiento De La Memoria De La Pila"_cp437, 0, 3},
    {203, "Desbordamiento De La Memoria Del Montón"_cp437, 0, 3},
    {204, "Operación De Apuntador Inválida"_cp437, 0, 2},
    {205, "Desbordamiento En Operación De Coma Flotante"_cp437, 0, 3},
    {206, "Desbordamiento Inferior En Operación De Coma Flotante"_cp437, 0, 3},
    {207, "Operación De Punto Flotante Inválida"_cp437, 0, 3},
    {208, "Gestor De Solapamiento No Instalado"_cp437, 0, 3},
    {209, "Error De Lectura En Archivo De Solapamiento"_cp437, 0, 2},
    {210, "Objeto No Inicializado"_cp437, 0, 3},
    {211, "Llamada A Un Método Abstracto"_cp437, 0, 3},
    {212, "Error En El Registro De Flujo"_cp437, 0, 2},
    {213, "Indice De La Colección Fuera De Rango"_cp437, 0, 2},
    {214, "Desbordamiento En La Colección"_cp437, 0, 3},
    {501, "Error De Escritura En El Dispositivo"_cp437, +1, 3},
};
// clang-format on

// The title line as the box lays it out: centred in the 55 columns left
// once the quotes and their spaces are counted, then filled up.
std::string ExpectedTitleLine(std::string_view title, int shift) {
  // For code 201 the title has 17 characters: (55 - 17) / 2 is 19, and the shift of -1 leaves 18
  // spaces. The division rounds down, so an odd remainder goes to the right. Title and shift must
  // not make this negative, as the cast would turn it into a huge length.
  const int lead = (55 - static_cast<int>(title.size())) / 2 + shift;
  std::string line(static_cast<std::size_t>(lead), ' ');
  line += "\" ";
  line += title;
  line += " \"";
  // Spaces fill the line up to the full width. For 201 the text ends after 18 + 2 + 17 + 2 = 39
  // columns and 20 spaces follow; for the 53 characters of 206 just one is added.
  line.resize(kBoxTextWidth, ' ');
  return line;
}

// A text of nothing but spaces returns its whole length, which lets the caller tell a blank line
// from an indented one. An empty text gives 0.
int LeadingSpaces(std::string_view text) {
  const std::size_t first = text.find_first_not_of(' ');
  return first == std::string_view::npos ? static_cast<int>(text.size())
                                         : static_cast<int>(first);
}

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// StandardCase. Without it a failing case would be printed as raw bytes instead of its code.
void PrintTo(const StandardCase& c, std::ostream* os) {
  *os << "code " << c.code;
}

// Runs the two tests below once for each row of the table, so a wrong entry is reported under its
// own code.
class ErrorMessageEntryTest : public ::testing::TestWithParam<StandardCase> {};

TEST_P(ErrorMessageEntryTest, TitleIsCentredAndQuoted) {
  const StandardCase& c = GetParam();
  const auto lines = ErrorMessageLines(c.code);
  // This must be a fatal check, because the lines after it read the first element.
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines[0].column, 12);
  EXPECT_EQ(lines[0].row, 12);
  EXPECT_EQ(lines[0].text, ExpectedTitleLine(c.title, c.shift));
  // The title comes back bare, without the quotes, the inner spaces and the padding that the drawn
  // line has.
  EXPECT_EQ(ErrorMessageTitle(c.code), c.title);
}

TEST_P(ErrorMessageEntryTest, ExplanationLinesFillTheBox) {
  const StandardCase& c = GetParam();
  const auto lines = ErrorMessageLines(c.code);
  // The line count is settled before the loop, so a missing or extra line stops the test here
  // instead of going unnoticed.
  ASSERT_EQ(lines.size(), static_cast<std::size_t>(1 + c.explanation_lines));
  for (std::size_t i = 1; i < lines.size(); ++i) {
    SCOPED_TRACE("explanation line " + std::to_string(i));
    EXPECT_EQ(lines[i].column, 12);
    EXPECT_EQ(lines[i].row, static_cast<int>(13 + i));
    const int lead = LeadingSpaces(lines[i].text);
    EXPECT_GE(lead, 1);
    EXPECT_LE(lead, 5);
    // For a blank line LeadingSpaces returns the full size, so a lead smaller than the size proves
    // that some text follows.
    EXPECT_LT(lead, static_cast<int>(lines[i].text.size())) << "blank line";
    // The one line left unfilled is the last one of 501.
    const bool unfilled = c.code == 501 && i == 3;
    EXPECT_EQ(lines[i].text.size(), unfilled ? 48u : 59u);
  }
}

INSTANTIATE_TEST_SUITE_P(
    AllCodes, ErrorMessageEntryTest, ::testing::ValuesIn(kStandardCases),
    [](const ::testing::TestParamInfo<StandardCase>& info) {
      // Test names may hold just letters, digits and underscores, so the minus sign is spelled
      // out: -1 becomes Minus1 and 15 becomes Code15. The names must also be unique, so a code may
      // be listed once in the table.
      const int code = info.param.code;
      return code < 0 ? "Minus" + std::to_string(-code)
                      : "Code" + std::to_string(code);
    });

// Compares whole lines, trailing spaces included, since the padding is part of the stored text.
// The third line of 501 is given without padding.
TEST(ErrorMessagesTest, GivenLinesAreExact) {
  struct Row {
    std::int16_t code;
    std::size_t index;  // 1..3: explanation lines
    std::string_view text;
  };
  // clang-format off
  const Row rows[] = {
      {201, 1, "  El Indice De Un Arreglo Esta Fuera De Rango, El Programa "_cp437},
      {201, 2, "  Ha Asignado Un Valor Fuera De Rango A Una Variable, ó Se "_cp437},
      {201, 3, "  Ha Pasado Un Valor Fuera De Rango A Una Subrutina.       "_cp437},
      {106, 1, "   La Lectura De Un Número No Presenta El Formato Normal   "_cp437},
      {106, 2, "   Por Presentar Caracteres Literales Y/O Ascii.           "_cp437},
      {4, 1, " Los Manejadores En El Sistema Operativo Son Insuficientes "_cp437},
      {4, 2, " Coloque La Linea \"FILES=20\" En El Config.Sys, No Abra Mas "_cp437},
      {4, 3, " De 15 Archivos Juntos En El Mismo Proceso.                "_cp437},
      {160, 1, "  El Sistema Operativo Ha Encontrado Un Error De Hardware  "_cp437},
      {160, 2, "  Que Imposibilitan La Escritura En El Dispositivo.        "_cp437},
      {160, 3, "  (Ejemplo: Impresora Apagada.)                            "_cp437},
      {161, 1, "  El Sistema Operativo Ha Encontrado Un Error De Hardware  "_cp437},
      {161, 2, "  Que Imposibilita La Lectura En El Dispositivo.           "_cp437},
      {161, 3, "  (Ejemplo: Intentar Leer Datos De La Impresora.)          "_cp437},
      {501, 3, "  (Ejemplo: Disco Lleno ó Espacio Insuficiente.)"_cp437},
  };
  // clang-format on
  for (const Row& row : rows) {
    SCOPED_TRACE("code " + std::to_string(row.code) + " line " +
                 std::to_string(row.index));
    const auto lines = ErrorMessageLines(row.code);
    ASSERT_GT(lines.size(), row.index);
    EXPECT_EQ(lines[row.index].text, row.text);
  }
  EXPECT_EQ(ErrorMessageTitle(106), "Formato Numérico Inválido"_cp437);
  EXPECT_EQ(ErrorMessageTitle(201), "Error En El Rango");
}

// Each row names a line and the line it must repeat. Sharing may be partial: 161 has the first
// explanation line of 160 but goes on with its own, and 501 shares the title and two lines before
// its example differs.
TEST(ErrorMessagesTest, SharedLinesAreIdentical) {
  struct Row {
    std::int16_t code;
    std::size_t index;  // 0: the title line
    std::int16_t source;
    std::size_t source_index;
  };
  const Row rows[] = {
      {18, 1, 17, 1},   {18, 2, 17, 2},   {158, 1, 156, 1}, {158, 2, 156, 2},
      {162, 1, 8, 1},   {162, 2, 8, 2},   {161, 1, 160, 1}, {206, 1, 205, 1},
      {501, 0, 160, 0}, {501, 1, 160, 1}, {501, 2, 160, 2},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE("code " + std::to_string(row.code) + " line " +
                 std::to_string(row.index));
    const auto lines = ErrorMessageLines(row.code);
    const auto source = ErrorMessageLines(row.source);
    ASSERT_GT(lines.size(), row.index);
    ASSERT_GT(source.size(), row.source_index);
    EXPECT_EQ(lines[row.index].text, source[row.source_index].text);
    // The position is compared as well as the text, so a shared line must also stand in the same
    // row of the box.
    EXPECT_EQ(lines[row.index].row, source[row.source_index].row);
  }
  // Lines that are not shared are not copies either.
  EXPECT_NE(ErrorMessageLines(161)[2].text, ErrorMessageLines(160)[2].text);
  EXPECT_NE(ErrorMessageLines(206)[2].text, ErrorMessageLines(205)[2].text);
  EXPECT_NE(ErrorMessageLines(501)[3].text, ErrorMessageLines(160)[3].text);
}

// The two codes are compared field by field, so the test holds whether they use one stored entry
// or two equal ones.
TEST(ErrorMessagesTest, MinusOneAndFifteenShowOneEntry) {
  const auto minus_one = ErrorMessageLines(-1);
  const auto fifteen = ErrorMessageLines(15);
  ASSERT_EQ(minus_one.size(), fifteen.size());
  for (std::size_t i = 0; i < fifteen.size(); ++i) {
    EXPECT_EQ(minus_one[i].column, fifteen[i].column);
    EXPECT_EQ(minus_one[i].row, fifteen[i].row);
    EXPECT_EQ(minus_one[i].text, fifteen[i].text);
  }
}

// These entries have their own columns and rows instead of the centred layout, and they report no
// title. The length is given apart from the text, so a change in the padding shows up as a number.
TEST(ErrorMessagesTest, FreeEntriesStandWhereTheyAreGiven) {
  struct Row {
    std::int16_t code;
    int column;
    int row;
    std::size_t length;
    std::string_view text;
  };
  // clang-format off
  const Row rows[] = {
      {215, 17, 12, 50, "\" Desbordamiento de Operaciones Aritmeticas \"     "_cp437},
      {215, 13, 14, 54, "Utilize la Directiva {$Q-} Para eliminar este problema"_cp437},
      {500, 17, 12, 50, "\"Función Desactivada en MS-DOS Version 7.10 ó más\""_cp437},
      {500, 17, 14, 48, " Posiblemente este en ambiente \"Windows 95 ó 98\""_cp437},
      {502, 15, 14, 52, "\"No se puede DESENCRIPTAR un archivo sobre si mismo\""_cp437},
      {503, 17, 14, 49, "\"No se puede ENCRIPTAR un archivo sobre si mismo\""_cp437},
      {504, 17, 14, 46, "\"No se puede COPIAR un archivo sobre si mismo\""_cp437},
      {505, 21, 12, 40, "\"El  archivo es una ETIQUETA de VOLUMEN\""_cp437},
      {505, 25, 15, 29, "Acceso Denegado a ese Archivo"_cp437},
      {506, 21, 12, 28, "  \"    UNIDAD NO PREPARADA, "_cp437},
      {506, 21, 13, 29, "       SECTOR NO ENCONTRADO, "_cp437},
      {506, 21, 14, 33, "    ENCAMINAMIENTO NO ENCONTRADO "_cp437},
      {506, 21, 15, 36, "    ó ARCHIVO(S) NO ENCONTRADO(S) \" "_cp437},
      {507, 17, 13, 45, "\"No se puede RENOMBRAR usando el mismo nombre"_cp437},
      {507, 17, 14, 31, " actual para su RENOMBRAMIENTO\""_cp437},
      {508, 25, 12, 25, "  \"No se Puede Comprimir\""_cp437},
      {508, 25, 15, 28, "El Archivo no contiene datos"_cp437},
      {509, 15, 14, 49, "\"No se puede COMPRIMIR un archivo sobre si mismo\""_cp437},
      {510, 15, 14, 52, "\"No se puede DESCOMPRIMIR un archivo sobre si mismo\""_cp437},
  };
  // clang-format on
  std::vector<std::int16_t> codes;
  // Collects each code once. A code is compared just with the one before it, so the rows of one
  // code must stay together in the table.
  for (const Row& row : rows) {
    if (codes.empty() || codes.back() != row.code) {
      codes.push_back(row.code);
    }
  }
  for (const std::int16_t code : codes) {
    SCOPED_TRACE("code " + std::to_string(code));
    const auto lines = ErrorMessageLines(code);
    std::size_t i = 0;
    for (const Row& row : rows) {
      if (row.code != code) {
        continue;
      }
      ASSERT_LT(i, lines.size());
      SCOPED_TRACE("line " + std::to_string(i));
      EXPECT_EQ(lines[i].column, row.column);
      EXPECT_EQ(lines[i].row, row.row);
      EXPECT_EQ(lines[i].text.size(), row.length);
      EXPECT_EQ(lines[i].text, row.text);
      ++i;
    }
    // The loop catches an entry that is too short. This catches one that is longer than the table
    // says.
    EXPECT_EQ(lines.size(), i) << "extra lines";
    EXPECT_TRUE(ErrorMessageTitle(code).empty());
  }
}

// The codes are chosen at the edges of the listed ones: gaps such as 7 and 107, both sides of 500
// to 510, numbers around -1 and 1, and the two ends of the 16-bit range.
TEST(ErrorMessagesTest, UnlistedCodesGetTheDefaultLine) {
  const std::int16_t unlisted[] = {7,   9999, 0,     9,     13,  14,
                                   107, 153,  155,   216,   499, 511,
                                   -2,  -201, 32767, -32768};
  for (const std::int16_t code : unlisted) {
    SCOPED_TRACE("code " + std::to_string(code));
    const auto lines = ErrorMessageLines(code);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].column, 30);
    EXPECT_EQ(lines[0].row, 14);
    EXPECT_EQ(lines[0].text, "\"Error Desconocido\"");
    EXPECT_TRUE(ErrorMessageTitle(code).empty());
  }
}

// Every code the box can be given, listed or not: each line stays inside the
// box, and exactly the 58 listed codes have an entry of their own.
TEST(ErrorMessagesTest, EveryLineLiesInsideTheBox) {
  // Code 9999 is not listed, so its lines are the default ones. Where they are stored serves below
  // to recognise other codes that fall back to them.
  const auto default_lines = ErrorMessageLines(9999);
  int listed = 0;
  // The counter is an int on purpose: a 16-bit one could not go past 32767, so the loop condition
  // would stay true for good.
  for (int code = std::numeric_limits<std::int16_t>::min();
       code <= std::numeric_limits<std::int16_t>::max(); ++code) {
    const auto lines = ErrorMessageLines(static_cast<std::int16_t>(code));
    ASSERT_FALSE(lines.empty()) << "code " << code;
    // The addresses are compared, not the texts, so an entry of its own counts as listed even if
    // it held the same words as the default.
    if (lines.data() != default_lines.data()) {
      ++listed;
    }
    for (const MessageLine& line : lines) {
      // The last column is included, hence the -1: a full line of 59 characters from column 12
      // ends at 12 + 59 - 1 = 70, the last column inside the box.
      const int last = line.column + static_cast<int>(line.text.size()) - 1;
      ASSERT_GE(line.column, kBoxFirstColumn) << "code " << code;
      ASSERT_LE(last, kBoxLastColumn) << "code " << code;
      ASSERT_GE(line.row, kBoxFirstRow) << "code " << code;
      ASSERT_LE(line.row, kBoxLastRow) << "code " << code;
    }
  }
  // The 47 rows of the standard table and the 11 free codes 215, 500 and 502 to 510 add up to this
  // number. Adding or removing an entry changes it.
  EXPECT_EQ(listed, 58);
}

}  // namespace
}  // namespace zorvelan
