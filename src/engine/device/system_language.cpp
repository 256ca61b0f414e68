/*
 * Maps a locale name or language tag to a SystemLanguage. LanguageFromLocale first brings both
 * notations to one form, lower case with underscores and no encoding or modifier, then looks up
 * the part before the first underscore in a table. Chinese leaves that path early, because its
 * script or region decides between two languages. No state is kept between calls.
 */
#include "engine/device/system_language.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>

namespace engine {
namespace {

struct LanguageCode {
  std::string_view code;  // ISO 639-1, plus the older codes some systems still report
  SystemLanguage language;
};

// Searched from the top with whole, lower-case codes, so a new entry must be in lower case and the
// first of two equal codes would win. Several codes may share a language. Chinese has no entry
// because it is decided before the search.
constexpr std::array LANGUAGE_CODES{
    LanguageCode{"af", SystemLanguage::AFRIKAANS},
    LanguageCode{"ar", SystemLanguage::ARABIC},
    LanguageCode{"eu", SystemLanguage::BASQUE},
    LanguageCode{"be", SystemLanguage::BELARUSIAN},
    LanguageCode{"bg", SystemLanguage::BULGARIAN},
    LanguageCode{"ca", SystemLanguage::CATALAN},
    LanguageCode{"cs", SystemLanguage::CZECH},
    LanguageCode{"da", SystemLanguage::DANISH},
    LanguageCode{"nl", SystemLanguage::DUTCH},
    LanguageCode{"en", SystemLanguage::ENGLISH},
    LanguageCode{"et", SystemLanguage::ESTONIAN},
    LanguageCode{"fo", SystemLanguage::FAROESE},
    LanguageCode{"fi", SystemLanguage::FINNISH},
    LanguageCode{"fr", SystemLanguage::FRENCH},
    LanguageCode{"de", SystemLanguage::GERMAN},
    LanguageCode{"el", SystemLanguage::GREEK},
    LanguageCode{"he", SystemLanguage::HEBREW},
    LanguageCode{"iw", SystemLanguage::HEBREW},
    LanguageCode{"hu", SystemLanguage::HUNGARIAN},
    LanguageCode{"is", SystemLanguage::ICELANDIC},
    LanguageCode{"id", SystemLanguage::INDONESIAN},
    LanguageCode{"in", SystemLanguage::INDONESIAN},
    LanguageCode{"it", SystemLanguage::ITALIAN},
    LanguageCode{"ja", SystemLanguage::JAPANESE},
    LanguageCode{"ko", SystemLanguage::KOREAN},
    LanguageCode{"lv", SystemLanguage::LATVIAN},
    LanguageCode{"lt", SystemLanguage::LITHUANIAN},
    LanguageCode{"nb", SystemLanguage::NORWEGIAN},
    LanguageCode{"nn", SystemLanguage::NORWEGIAN},
    LanguageCode{"no", SystemLanguage::NORWEGIAN},
    LanguageCode{"pl", SystemLanguage::POLISH},
    LanguageCode{"pt", SystemLanguage::PORTUGUESE},
    LanguageCode{"ro", SystemLanguage::ROMANIAN},
    LanguageCode{"ru", SystemLanguage::RUSSIAN},
    LanguageCode{"sr", SystemLanguage::SERBO_CROATIAN},
    LanguageCode{"hr", SystemLanguage::SERBO_CROATIAN},
    LanguageCode{"bs", SystemLanguage::SERBO_CROATIAN},
    LanguageCode{"sh", SystemLanguage::SERBO_CROATIAN},
    LanguageCode{"sk", SystemLanguage::SLOVAK},
    LanguageCode{"sl", SystemLanguage::SLOVENIAN},
    LanguageCode{"es", SystemLanguage::SPANISH},
    LanguageCode{"sv", SystemLanguage::SWEDISH},
    LanguageCode{"th", SystemLanguage::THAI},
    LanguageCode{"tr", SystemLanguage::TURKISH},
    LanguageCode{"uk", SystemLanguage::UKRAINIAN},
    LanguageCode{"vi", SystemLanguage::VIETNAMESE},
};

std::string Lowered(std::string_view text) {
  std::string lowered(text);
  // std::tolower is undefined for negative values, which a plain char can hold for non-ASCII
  // bytes; hence the unsigned parameter.
  std::transform(lowered.begin(), lowered.end(), lowered.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return lowered;
}

// Traditional characters: written in Taiwan, Hong Kong and Macau, or asked for by script.
SystemLanguage ChineseVariant(std::string_view subtags) {
  // Remembered rather than returned at once, because a later "hans" still overrules a region:
  // "hk_hans" is simplified. Subtags that are not listed change nothing, so "hant_cn" stays
  // traditional.
  bool traditional = false;
  while (!subtags.empty()) {
    const std::size_t end = subtags.find('_');
    const std::string_view subtag = subtags.substr(0, end);
    if (subtag == "hant" || subtag == "tw" || subtag == "hk" || subtag == "mo") traditional = true;
    if (subtag == "hans") return SystemLanguage::CHINESE_SIMPLIFIED;
    // When no underscore is left, end is npos and end + 1 would wrap round to 0, giving the same
    // text again and an endless loop.
    subtags = end == std::string_view::npos ? std::string_view{} : subtags.substr(end + 1);
  }
  return traditional ? SystemLanguage::CHINESE_TRADITIONAL : SystemLanguage::CHINESE_SIMPLIFIED;
}

}  // namespace

SystemLanguage LanguageFromLocale(std::string_view locale) {
  // For "zh_TW.UTF-8" this keeps "zh_tw"; the language is then "zh" and the subtags are "tw",
  // which gives traditional Chinese. Without a dot or at sign the whole text is kept.
  std::string name = Lowered(locale.substr(0, locale.find_first_of(".@")));
  std::replace(name.begin(), name.end(), '-', '_');
  const std::size_t separator = name.find('_');
  // A view into name, as are the subtags below, so name must stay alive and unchanged from here
  // on. Without a separator the view covers all of it.
  const std::string_view language = std::string_view(name).substr(0, separator);
  if (language == "zh") {
    return ChineseVariant(separator == std::string::npos
                              ? std::string_view{}
                              : std::string_view(name).substr(separator + 1));
  }
  for (const LanguageCode& entry : LANGUAGE_CODES) {
    // The whole code must match, so a three-letter code such as "fil" is not taken for "fi". An
    // empty name matches no entry.
    if (entry.code == language) return entry.language;
  }
  return SystemLanguage::UNKNOWN;
}

}  // namespace engine
