#include "help/about_box.hpp"

#include <string>

#include "messages/ok_button.hpp"
#include "toolkit/cells.hpp"
#include "toolkit/colours.hpp"
#include "toolkit/display_state.hpp"
#include "toolkit/windows.hpp"

namespace zorvelan {
namespace {

constexpr OkButtonPlace kOkButton{30, 19};

}  // namespace

void ShowAbout(Toolkit& tk) {
  ScreenImage before_box;
  ScreenImage before_button;
  SaveScreen(tk, before_box);
  HideCursor(tk);
  DrawWindow(tk, 18, 5, 53, 22, kWhite, kLightGrey, true, 0, ' ', 2,
             " Acerca "_cp437);
  WriteAt(tk, 28, 8, kBlack, kLightGrey, kAboutTitle);
  WriteAt(tk, 25, 10, kBlack, kLightGrey, kAboutVersion);
  WriteAt(tk, 27, 12, kBlack, kLightGrey, kAboutFirstCredit);
  WriteAt(tk, 20, 14, kBlack, kLightGrey, kAboutSecondCredit);
  WriteAt(tk, 1, 25, kBlack, kLightGrey, std::string(kColumns, ' '));
  WriteAt(tk, 2, 25, kBlack, kLightGrey, kAboutContact);
  SaveScreen(tk, before_button);
  DrawOkButton(tk, kOkButton);
  OkWaitState wait;
  WaitForOkButton(tk, kOkButton, wait);
  PressOkButton(tk, kOkButton, before_button);
  RestoreScreen(tk, before_box);
}

}  // namespace zorvelan
