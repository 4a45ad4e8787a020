// SPDX-License-Identifier: GPL-3.0-or-later
// The page's text input and its keys for touch screens, outside the 80 x 25
// grid. A phone's on-screen keyboard, an input method or a dead key (´ then
// a) gives text with no key press of its own: the input takes it from its
// input and composition events, one character at a time, as key presses
// of the characters shown; its editing commands (a phone's Backspace, key
// 229, is one: the field is empty, so it deletes nothing and no input event
// follows) arrive before the edit, as beforeinput. The touch keys (Intro,
// Esc, F1, Retroceso, Ctrl-← ...) and the OK button for a screen reader
// give the very key presses the PC's keys give.
Module.zvTextInput = ({field, keys, okButton, pressKey, typeText}) => {
  // A key press the page's keyboard handler takes, as a real key's.
  function press(key, code, ctrlKey = false) {
    pressKey({key, code, ctrlKey, altKey: false, shiftKey: false, metaKey: false});
  }

  // Text that came through the field (the field stays empty between).
  function takeFieldText() {
    const text = field.value;
    field.value = '';
    if (text) typeText(text);
  }
  // The editing commands that stand for a PC key; the field keeps nothing
  // to edit, so the browser's own edit is cancelled.
  const kCommandKeys = {
    deleteContentBackward: ['Backspace', 'Backspace'],
    deleteContentForward: ['Delete', 'Delete'],
  };
  // A browser that gives the command only after the edit (a beforeinput
  // it cannot cancel, or none) still names it in the input event: the key
  // is pressed there, once.
  let commandPressed = false;
  field.addEventListener('beforeinput', (event) => {
    const key = kCommandKeys[event.inputType];
    if (!key || event.isComposing) return;
    event.preventDefault();
    commandPressed = true;
    press(...key);
  });
  field.addEventListener('input', (event) => {
    if (event.isComposing) return;
    const key = kCommandKeys[event.inputType];
    if (key && !commandPressed) press(...key);
    commandPressed = false;
    takeFieldText();
  });
  field.addEventListener('compositionend', takeFieldText);

  for (const button of [...keys.querySelectorAll('button'), okButton]) {
    // The field keeps the focus, and with it the on-screen keyboard.
    button.addEventListener('pointerdown', (event) => event.preventDefault());
    button.addEventListener('mousedown', (event) => event.preventDefault());
    button.addEventListener('click', () => press(button.dataset.key, button.dataset.code,
                                                 button.dataset.ctrl === '1'));
  }
};
