#pragma once

#include <string_view>

namespace engine {

// The language the device is set to, as the player chose it in the system settings.
enum class SystemLanguage {
  UNKNOWN,
  AFRIKAANS,
  ARABIC,
  BASQUE,
  BELARUSIAN,
  BULGARIAN,
  CATALAN,
  CHINESE_SIMPLIFIED,
  CHINESE_TRADITIONAL,
  CZECH,
  DANISH,
  DUTCH,
  ENGLISH,
  ESTONIAN,
  FAROESE,
  FINNISH,
  FRENCH,
  GERMAN,
  GREEK,
  HEBREW,
  HUNGARIAN,
  ICELANDIC,
  INDONESIAN,
  ITALIAN,
  JAPANESE,
  KOREAN,
  LATVIAN,
  LITHUANIAN,
  NORWEGIAN,
  POLISH,
  PORTUGUESE,
  ROMANIAN,
  RUSSIAN,
  SERBO_CROATIAN,
  SLOVAK,
  SLOVENIAN,
  SPANISH,
  SWEDISH,
  THAI,
  TURKISH,
  UKRAINIAN,
  VIETNAMESE,
};

// The language of a POSIX locale name ("zh_TW.UTF-8", "de_DE@euro") or a language tag ("zh-tw",
// "en"), case-insensitive. Chinese is simplified unless the script is Hant or the region is TW,
// HK or MO. "C", "POSIX", empty and unknown codes give UNKNOWN.
SystemLanguage LanguageFromLocale(std::string_view locale);

}  // namespace engine
