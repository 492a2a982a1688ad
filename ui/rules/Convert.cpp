/*
 * Parses a sign and digits by hand, in 64 bits, so that overflow is caught before narrowing.
 */
#include "ui/rules/Convert.h"

#include <QCoreApplication>

#include <cstdint>

int StrToInt(const QString& text) {
  const auto fail = [&text]() -> int {
    throw EConvertError(
        QCoreApplication::translate("Convert", "'%1' is not a valid integer value").arg(text).toStdString());
  };
  qsizetype i = 0;
  bool negative = false;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
  if (i == text.size()) return fail();
  std::int64_t value = 0;
  for (; i < text.size(); ++i) {
    const QChar c = text[i];
    if (c < '0' || c > '9') return fail();
    value = value * 10 + (c.unicode() - '0');
    // One past INT32_MAX is let through because -2147483648 needs it; stopping here also keeps a
    // long digit run from overflowing 64 bits.
    if (value > std::int64_t{INT32_MAX} + 1) return fail();
  }
  if (negative) value = -value;
  if (value > INT32_MAX || value < INT32_MIN) return fail();
  return static_cast<int>(value);
}
