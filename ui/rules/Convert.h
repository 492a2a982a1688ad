#pragma once
// Decimal text to a 32-bit signed integer, as the numeric fields use it; the
// hints that state a field's limit; catalogue names as the lists show them.

#include <QString>

#include <cstdint>
#include <string_view>

#include <stdexcept>

class EConvertError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// An optional sign, then decimal digits, within 32 signed bits; anything else
// throws EConvertError with the message "'<text>' is not a valid integer value".
int StrToInt(const QString& text);

// A hint's "{max}" becomes the field's limit.
inline QString WithMaximum(QString hint, std::uint64_t largest) {
  return hint.replace(QStringLiteral("{max}"), QString::number(largest));
}

// A catalogue name (Latin-1 bytes) as the lists show it.
inline QString CatalogueName(std::string_view name) {
  return QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
}
