// The one set of state for a run: console (text, graphics, open data
// file), screen settings, PI and what screens keep between visits. A test
// makes a fresh one per run.
#pragma once

#include <any>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>

#include "console/console.h"
#include "console/route.h"
#include "screen/screen_settings.h"

namespace vk {

struct Session {
  explicit Session(Host& host) : console(host) {}

  Console console;
  ScreenSettings settings;
  double pi = 0;

  // What a screen keeps from one visit to the next for the rest of the run.
  // The screen defines the type; the value is made on first use.
  template <class T>
  T& Kept() {
    std::any& value = kept_[std::type_index(typeid(T))];
    if (!value.has_value()) value.emplace<T>();
    return std::any_cast<T&>(value);
  }

 private:
  std::unordered_map<std::type_index, std::any> kept_;
};

}  // namespace vk
