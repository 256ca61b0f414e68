#include "engine/device/system_language.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>
#include <utility>

namespace engine {
namespace {

struct LanguageCode {
  std::string_view code;  // ISO 639-1, plus the older codes some systems still report
  SystemLanguage language;
  std::string_view name;
};

constexpr std::array LANGUAGE_CODES{
    LanguageCode{"af", SystemLanguage::AFRIKAANS, "Afrikaans"},
    LanguageCode{"ar", SystemLanguage::ARABIC, "Arabic"},
    LanguageCode{"eu", SystemLanguage::BASQUE, "Basque"},
    LanguageCode{"be", SystemLanguage::BELARUSIAN, "Belarusian"},
    LanguageCode{"bg", SystemLanguage::BULGARIAN, "Bulgarian"},
    LanguageCode{"ca", SystemLanguage::CATALAN, "Catalan"},
    LanguageCode{"cs", SystemLanguage::CZECH, "Czech"},
    LanguageCode{"da", SystemLanguage::DANISH, "Danish"},
    LanguageCode{"nl", SystemLanguage::DUTCH, "Dutch"},
    LanguageCode{"en", SystemLanguage::ENGLISH, "English"},
    LanguageCode{"et", SystemLanguage::ESTONIAN, "Estonian"},
    LanguageCode{"fo", SystemLanguage::FAROESE, "Faroese"},
    LanguageCode{"fi", SystemLanguage::FINNISH, "Finnish"},
    LanguageCode{"fr", SystemLanguage::FRENCH, "French"},
    LanguageCode{"de", SystemLanguage::GERMAN, "German"},
    LanguageCode{"el", SystemLanguage::GREEK, "Greek"},
    LanguageCode{"he", SystemLanguage::HEBREW, "Hebrew"},
    LanguageCode{"iw", SystemLanguage::HEBREW, "Hebrew"},
    LanguageCode{"hu", SystemLanguage::HUNGARIAN, "Hungarian"},
    LanguageCode{"is", SystemLanguage::ICELANDIC, "Icelandic"},
    LanguageCode{"id", SystemLanguage::INDONESIAN, "Indonesian"},
    LanguageCode{"in", SystemLanguage::INDONESIAN, "Indonesian"},
    LanguageCode{"it", SystemLanguage::ITALIAN, "Italian"},
    LanguageCode{"ja", SystemLanguage::JAPANESE, "Japanese"},
    LanguageCode{"ko", SystemLanguage::KOREAN, "Korean"},
    LanguageCode{"lv", SystemLanguage::LATVIAN, "Latvian"},
    LanguageCode{"lt", SystemLanguage::LITHUANIAN, "Lithuanian"},
    LanguageCode{"nb", SystemLanguage::NORWEGIAN, "Norwegian"},
    LanguageCode{"nn", SystemLanguage::NORWEGIAN, "Norwegian"},
    LanguageCode{"no", SystemLanguage::NORWEGIAN, "Norwegian"},
    LanguageCode{"pl", SystemLanguage::POLISH, "Polish"},
    LanguageCode{"pt", SystemLanguage::PORTUGUESE, "Portuguese"},
    LanguageCode{"ro", SystemLanguage::ROMANIAN, "Romanian"},
    LanguageCode{"ru", SystemLanguage::RUSSIAN, "Russian"},
    LanguageCode{"sr", SystemLanguage::SERBO_CROATIAN, "Serbo-Croatian"},
    LanguageCode{"hr", SystemLanguage::SERBO_CROATIAN, "Serbo-Croatian"},
    LanguageCode{"bs", SystemLanguage::SERBO_CROATIAN, "Serbo-Croatian"},
    LanguageCode{"sh", SystemLanguage::SERBO_CROATIAN, "Serbo-Croatian"},
    LanguageCode{"sk", SystemLanguage::SLOVAK, "Slovak"},
    LanguageCode{"sl", SystemLanguage::SLOVENIAN, "Slovenian"},
    LanguageCode{"es", SystemLanguage::SPANISH, "Spanish"},
    LanguageCode{"sv", SystemLanguage::SWEDISH, "Swedish"},
    LanguageCode{"th", SystemLanguage::THAI, "Thai"},
    LanguageCode{"tr", SystemLanguage::TURKISH, "Turkish"},
    LanguageCode{"uk", SystemLanguage::UKRAINIAN, "Ukrainian"},
    LanguageCode{"vi", SystemLanguage::VIETNAMESE, "Vietnamese"},
};

std::string Lowered(std::string_view text) {
  std::string lowered(text);
  std::transform(lowered.begin(), lowered.end(), lowered.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return lowered;
}

// Traditional characters: written in Taiwan, Hong Kong and Macau, or asked for by script.
SystemLanguage ChineseVariant(std::string_view subtags) {
  bool traditional = false;
  while (!subtags.empty()) {
    const std::size_t end = subtags.find('_');
    const std::string_view subtag = subtags.substr(0, end);
    if (subtag == "hant" || subtag == "tw" || subtag == "hk" || subtag == "mo") traditional = true;
    if (subtag == "hans") return SystemLanguage::CHINESE_SIMPLIFIED;
    subtags = end == std::string_view::npos ? std::string_view{} : subtags.substr(end + 1);
  }
  return traditional ? SystemLanguage::CHINESE_TRADITIONAL : SystemLanguage::CHINESE_SIMPLIFIED;
}

}  // namespace

SystemLanguage LanguageFromLocale(std::string_view locale) {
  std::string name = Lowered(locale.substr(0, locale.find_first_of(".@")));
  std::replace(name.begin(), name.end(), '-', '_');
  const std::size_t separator = name.find('_');
  const std::string_view language = std::string_view(name).substr(0, separator);
  if (language == "zh") {
    return ChineseVariant(separator == std::string::npos
                              ? std::string_view{}
                              : std::string_view(name).substr(separator + 1));
  }
  for (const LanguageCode& entry : LANGUAGE_CODES) {
    if (entry.code == language) return entry.language;
  }
  return SystemLanguage::UNKNOWN;
}

std::string_view SystemLanguageName(SystemLanguage language) {
  switch (language) {
    case SystemLanguage::UNKNOWN:
      return "Unknown";
    case SystemLanguage::CHINESE_SIMPLIFIED:
      return "Chinese (Simplified)";
    case SystemLanguage::CHINESE_TRADITIONAL:
      return "Chinese (Traditional)";
    default:
      break;
  }
  for (const LanguageCode& entry : LANGUAGE_CODES) {
    if (entry.language == language) return entry.name;
  }
  return "Unknown";
}

}  // namespace engine
