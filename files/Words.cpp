/*
 * Looks messages up through an installed translator and fills their numbered places when the text
 * is taken. Say makes a TText, each Arg returns a copy holding one more value, and str puts the
 * values in. The two hooks are atomic pointers that start as null, which means source text and
 * plain digits.
 */
#include "files/Words.h"

#include <atomic>
#include <set>

namespace Words {
namespace {

std::atomic<TTranslator> Installed{nullptr};
std::atomic<TNumberWriter> NumberWriter{nullptr};

// The number of the place (%1 to %99) at text[i], or 0 for none.
int PlaceAt(const std::string& text, std::size_t i, std::size_t* length) {
  if (text[i] != '%' || i + 1 >= text.size() || text[i + 1] < '1' || text[i + 1] > '9') return 0;
  int number = text[i + 1] - '0';
  *length = 2;
  if (i + 2 < text.size() && text[i + 2] >= '0' && text[i + 2] <= '9') {
    number = number * 10 + (text[i + 2] - '0');
    *length = 3;
  }
  return number;
}

}  // namespace

void SetTranslator(TTranslator translator) { Installed.store(translator); }
void SetNumberWriter(TNumberWriter writer) { NumberWriter.store(writer); }

std::string Number(std::int64_t value) {
  if (const TNumberWriter writer = NumberWriter.load()) return writer(value);
  return std::to_string(value);
}

TText TText::Arg(std::string_view value) const {
  TText more = *this;
  more.Values.emplace_back(value);
  return more;
}

std::string TText::str() const {
  if (Values.empty()) return Text;
  std::set<int> numbers;
  std::size_t length = 0;
  for (std::size_t i = 0; i < Text.size(); ++i) {
    if (const int number = PlaceAt(Text, i, &length)) numbers.insert(number);
  }
  // The n-th lowest number takes the n-th value; numbers beyond the values
  // stay as they are.
  std::string result;
  for (std::size_t i = 0; i < Text.size();) {
    const int number = PlaceAt(Text, i, &length);
    // A number's rank is its position among the distinct numbers in the text. With %2 and %5, %2
    // has rank 0 and takes the first value, %5 has rank 1 and takes the second; a number that
    // occurs twice gets the same value both times.
    const auto rank = number ? static_cast<std::size_t>(std::distance(numbers.begin(), numbers.find(number))) : 0;
    if (number && rank < Values.size()) {
      result += Values[rank];
      i += length;
    } else {
      result += Text[i++];
    }
  }
  return result;
}

TText Say(const char* context, const char* text) {
  if (const TTranslator translator = Installed.load()) {
    std::string translated = translator(context, text);
    if (!translated.empty()) return TText(std::move(translated));
  }
  return TText(text);
}

}  // namespace Words
