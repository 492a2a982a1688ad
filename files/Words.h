#pragma once
// The wording of the messages the file layer and the model give, in the
// player's language. The layers below the window have no Qt, so they mark
// each text with Words::Say(context, text); the extraction tool reads those
// calls as it reads the window's tr() (the build passes it the alias), and
// the window installs a translator at start-up. Without one, or for a text
// it does not know, the English source text is the message.
//
// Numbered places (%1, %2, ...) are filled as QString::arg fills them: the
// first Arg() fills the lowest number in the text, wherever it stands, so a
// translation may put them in another order. All are filled in one pass when
// the text is taken, so a value that holds "%2" (a file name may) is never
// filled in turn.

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Words {

// Returns the translation of text (UTF-8), or an empty string for none.
using TTranslator = std::string (*)(const char* context, const char* text);
void SetTranslator(TTranslator translator);
// Writes a number as the player's language does ("16.384"); without one,
// as ever ("16384").
using TNumberWriter = std::string (*)(std::int64_t value);
void SetNumberWriter(TNumberWriter writer);
std::string Number(std::int64_t value);

class TText {
 public:
  explicit TText(std::string text) : Text(std::move(text)) {}
  TText Arg(std::string_view value) const;
  TText Arg(const char* value) const { return Arg(std::string_view(value)); }
  TText Arg(const std::string& value) const { return Arg(std::string_view(value)); }
  template <std::integral T>
  TText Arg(T value) const {
    return Arg(std::string_view(Number(static_cast<std::int64_t>(value))));
  }
  operator std::string() const { return str(); }  // NOLINT: a message is a string
  std::string str() const;

 private:
  std::string Text;
  std::vector<std::string> Values;
};

inline std::string operator+(const TText& text, const std::string& more) { return text.str() + more; }
inline std::string operator+(const std::string& before, const TText& text) { return before + text.str(); }

// The message text in the player's language. context and text must be
// string literals, so the extraction tool finds them.
TText Say(const char* context, const char* text);

}  // namespace Words

// Marks a text for the extraction tool where it is translated later, from a
// variable (Words::Say(context, variable.c_str())). The same definition as
// Qt's, so a file that sees both compiles.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x
#endif
