/*
 * Draws a box over the current screen, waits on its OK button and then puts the screen back. Two
 * saved images carry this: one taken before anything is drawn, restored last, and one of the box
 * without its button, handed to the press step.
 */
#include "help/about_box.hpp"

#include <string>

#include "messages/ok_button.hpp"
#include "platform/screen_landmarks.hpp"
#include "toolkit/cells.hpp"
#include "toolkit/colours.hpp"
#include "toolkit/display_state.hpp"
#include "toolkit/window.hpp"

namespace zorvelan {
namespace {

constexpr OkButtonPlace kOkButton{30, 19};

}  // namespace

void ShowAbout(Session& session) {
  ScreenImage before_box;
  ScreenImage before_button;
  SaveScreen(session, before_box);
  HideCursor(session);
  DrawWindow(session, 18, 5, 53, 22, kWhite, kLightGrey, true, 0, ' ', 2,
             landmarks::kAboutTitle);
  WriteAt(session, 28, 8, kBlack, kLightGrey, kAboutTitle);
  WriteAt(session, 25, 10, kBlack, kLightGrey, kAboutVersion);
  WriteAt(session, 27, 12, kBlack, kLightGrey, kAboutFirstCredit);
  WriteAt(session, 20, 14, kBlack, kLightGrey, kAboutSecondCredit);
  // The box also uses row 25, outside its window; blanking the full row first keeps old text from
  // showing around the contact line.
  WriteAt(session, 1, 25, kBlack, kLightGrey, std::string(kColumns, ' '));
  WriteAt(session, 2, 25, kBlack, kLightGrey, kAboutContact);
  SaveScreen(session, before_button);
  DrawOkButton(session, kOkButton);
  std::uint8_t last_key = 0;
  WaitForOkButton(session, kOkButton, last_key);
  PressOkButton(session, kOkButton, before_button);
  RestoreScreen(session, before_box);
}

}  // namespace zorvelan
