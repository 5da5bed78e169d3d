// JSON and CSV fields, widths and aligned tables.
#include "loan/textparts.h"

#include <algorithm>
#include <charconv>

namespace vn {

std::string JsonQuoted(const std::string& s) {
  std::string out = "\"";
  for (char ch : s) {
    const auto u = static_cast<unsigned char>(ch);
    switch (ch) {
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\t':
        out += "\\t";
        break;
      default:
        if (u < 0x20) {
          static const char kHex[] = "0123456789abcdef";
          out += "\\u00";
          out.push_back(kHex[u >> 4]);
          out.push_back(kHex[u & 0xF]);
        } else {
          out.push_back(ch);
        }
    }
  }
  return out + "\"";
}

std::string CsvQuoted(const std::string& s) {
  if (s.find_first_of(",\"\r\n") == std::string::npos) return s;
  std::string out = "\"";
  for (char ch : s) {
    if (ch == '"') out.push_back('"');
    out.push_back(ch);
  }
  return out + "\"";
}

namespace {

void Capitalize(std::string& text) {
  if (!text.empty() && text[0] >= 'a' && text[0] <= 'z') text[0] = static_cast<char>(text[0] - 'a' + 'A');
}

}  // namespace

std::string RangeText(const std::string& detail) {
  std::string text = detail;
  Capitalize(text);
  return text + ".";
}

Phrase RangeText(Phrase reason) {
  if (reason.source.rfind("%1", 0) == 0 && !reason.args.empty())
    Capitalize(reason.args.front());
  else
    Capitalize(reason.source);
  return reason;
}

std::size_t DisplayWidth(const std::string& s) {
  return static_cast<std::size_t>(std::count_if(
      s.begin(), s.end(), [](char ch) { return (static_cast<unsigned char>(ch) & 0xC0) != 0x80; }));
}

std::string AlignedTable(const std::vector<std::vector<std::string>>& rows, bool firstLeft) {
  std::vector<std::size_t> widths;
  for (const auto& row : rows) {
    widths.resize(std::max(widths.size(), row.size()), 0);
    for (std::size_t c = 0; c < row.size(); ++c) widths[c] = std::max(widths[c], DisplayWidth(row[c]));
  }
  std::string out;
  for (const auto& row : rows) {
    std::string line;
    for (std::size_t c = 0; c < row.size(); ++c) {
      if (c > 0) line += "  ";
      const std::string pad(widths[c] - DisplayWidth(row[c]), ' ');
      line += c == 0 && firstLeft ? row[c] + pad : pad + row[c];
    }
    out += line + "\n";
  }
  return out;
}

namespace {

// [from, to) appended by its length: append(first, last) takes libstdc++'s general replace path.
inline void AppendChars(std::string& out, const char* from, const char* to) {
  out.append(from, static_cast<std::size_t>(to - from));
}

}  // namespace

void AppendDecimal(std::string& out, std::int64_t value, int decimals) {
  const std::uint64_t magnitude =
      value < 0 ? std::uint64_t{0} - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
  char buf[40];
  char* p = buf;
  if (value < 0) *p++ = '-';
  if (decimals == 2) {  // money, the common case: no loop over the digits
    p = std::to_chars(p, buf + 24, magnitude / 100).ptr;
    const auto cents = static_cast<unsigned>(magnitude % 100);
    *p++ = '.';
    *p++ = static_cast<char>('0' + cents / 10);
    *p++ = static_cast<char>('0' + cents % 10);
    AppendChars(out, buf, p);
    return;
  }
  decimals = std::clamp(decimals, 0, 9);
  std::uint64_t unit = 1;
  for (int i = 0; i < decimals; ++i) unit *= 10;
  p = std::to_chars(p, buf + 24, magnitude / unit).ptr;
  if (decimals > 0) {
    *p++ = '.';
    std::uint64_t rest = magnitude % unit;
    for (int i = decimals - 1; i >= 0; --i) {
      p[i] = static_cast<char>('0' + rest % 10);
      rest /= 10;
    }
    p += decimals;
  }
  AppendChars(out, buf, p);
}

void AppendInt(std::string& out, long long value) {
  char buf[24];
  AppendChars(out, buf, std::to_chars(buf, buf + sizeof buf, value).ptr);
}

void AppendIsoDate(std::string& out, const Date& date) {
  // As IsoDate: the year at least four digits, month and day two.
  auto padded = [&](int v, int width) {
    char buf[16];
    const auto r = std::to_chars(buf, buf + sizeof buf, v < 0 ? -v : v);
    if (v < 0) out.push_back('-');
    for (auto n = r.ptr - buf; n < width; ++n) out.push_back('0');
    AppendChars(out, buf, r.ptr);
  };
  padded(date.year, 4);
  out.push_back('-');
  padded(date.month, 2);
  out.push_back('-');
  padded(date.day, 2);
}

void AppendJsonAmount(std::string& out, Money amount, int decimals) {
  out.push_back('"');
  AppendDecimal(out, amount, decimals);
  out.push_back('"');
}

}  // namespace vn
