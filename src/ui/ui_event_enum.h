#pragma once

#include <cstdint>
#include <string_view>

// The steps of a screen's show and hide, as the screens' debug lines name them.
enum class UIEventEnum : std::int32_t {
  NONE = 0,
  SHOW = 1,
  SHOW_READY = 2,
  HIDE = 3,
  HIDE_READY = 4
};

constexpr std::string_view UIEventEnumName(UIEventEnum value) {
  switch (value) {
    case UIEventEnum::NONE:
      return "NONE";
    case UIEventEnum::SHOW:
      return "SHOW";
    case UIEventEnum::SHOW_READY:
      return "SHOW_READY";
    case UIEventEnum::HIDE:
      return "HIDE";
    case UIEventEnum::HIDE_READY:
      return "HIDE_READY";
  }
  return "UNKNOWN";
}
