/*
 * Turns SDL's keyboard events into PC keys along two paths: key presses are looked up in tables
 * and ranges, typed text is decoded from UTF-8 and mapped to code page 437. A press that also
 * types text has to yield nothing in KeyFromPress, or its character would arrive twice.
 */
#include "frontends/window/sdl_keys.h"

#include <cstring>
#include <string_view>

#include "host/cp437.h"
#include "host/utf8.h"

namespace vk {
namespace {

struct KeyOf {
  SDL_Keycode sym;
  Key key;
};

constexpr KeyOf kPlainKeys[] = {
    {SDLK_RETURN, keys::kEnter}, {SDLK_KP_ENTER, keys::kEnter}, {SDLK_BACKSPACE, keys::kBackspace},
    {SDLK_TAB, keys::kTab},      {SDLK_ESCAPE, keys::kEscape},  {SDLK_UP, keys::kUp},
    {SDLK_DOWN, keys::kDown},    {SDLK_LEFT, keys::kLeft},      {SDLK_RIGHT, keys::kRight},
    {SDLK_HOME, keys::kHome},    {SDLK_END, keys::kEnd},        {SDLK_DELETE, keys::kDelete},
};

// Without Num Lock the keypad is a second set of cursor keys.
constexpr KeyOf kKeypadKeys[] = {
    {SDLK_KP_8, keys::kUp},          {SDLK_KP_2, keys::kDown}, {SDLK_KP_4, keys::kLeft},
    {SDLK_KP_6, keys::kRight},       {SDLK_KP_7, keys::kHome}, {SDLK_KP_1, keys::kEnd},
    {SDLK_KP_PERIOD, keys::kDelete},
};

bool CtrlOnly(Uint16 mod) { return (mod & KMOD_CTRL) != 0 && (mod & KMOD_ALT) == 0; }

}  // namespace

std::optional<Key> KeyFromPress(const SDL_KeyboardEvent& press) {
  const SDL_Keycode sym = press.keysym.sym;
  for (const KeyOf& k : kPlainKeys) {
    if (k.sym == sym) return k.key;
  }
  // With Num Lock on, the keypad's digits come as typed text instead.
  if ((press.keysym.mod & KMOD_NUM) == 0) {
    for (const KeyOf& k : kKeypadKeys) {
      if (k.sym == sym) return k.key;
    }
  }
  if (sym >= SDLK_F1 && sym <= SDLK_F12) return keys::Function(static_cast<int>(sym - SDLK_F1) + 1);
  // Ctrl with a letter types no text; the PC gives the letter's control
  // code, 1 for A to 26 for Z, as a terminal does.
  if (CtrlOnly(press.keysym.mod) && sym >= SDLK_a && sym <= SDLK_z) {
    // The key symbol is the small letter even with Shift held: Ctrl-C gives 99 - 97 + 1 = 3.
    return keys::Char(static_cast<std::uint8_t>(sym - SDLK_a + 1));
  }
  return std::nullopt;
}

// KeyFromPress maps this same press to code 3, so the caller has to ask here first.
bool IsInterrupt(const SDL_KeyboardEvent& press) {
  return CtrlOnly(press.keysym.mod) && press.keysym.sym == SDLK_c;
}

std::vector<Key> KeysFromText(const char* utf8) {
  std::vector<Key> out;
  std::string_view text(utf8, std::strlen(utf8));
  while (!text.empty()) {
    const Utf8Decoded c = DecodeUtf8(text);
    // The text ends inside a character: the leftover bytes are dropped, not kept for the next
    // call.
    if (c.status == Utf8Decoded::Status::kIncomplete) break;
    text.remove_prefix(c.length);
    if (c.status != Utf8Decoded::Status::kChar) continue;
    if (const std::optional<std::uint8_t> code = UnicodeToCp437(c.code_point)) {
      out.push_back(keys::Char(*code));
    }
  }
  return out;
}

}  // namespace vk
