// Fuzz target for the settings file: any bytes read, written back and read again.
//
// Build with clang and libFuzzer, for example:
//   clang++-14 -std=c++20 -g -O1 -fsanitize=fuzzer,address,undefined -fPIC -Isrc \
//     $(pkg-config --cflags Qt6Core) fuzz/ini_fuzz.cpp src/platform/inifile.cpp \
//     $(pkg-config --libs Qt6Core) -o ini_fuzz
#include <QByteArray>
#include <QFile>
#include <QList>
#include <QStringConverter>
#include <QTemporaryDir>
#include <cstdint>
#include <cstdlib>

#include "platform/inifile.h"

namespace {

// The lines as UTF-8, whatever the file's byte-order mark says.
QList<QByteArray> Lines(QByteArray t) {
  if (t.startsWith("\xFF\xFE")) t = QString(QStringDecoder(QStringConverter::Utf16LE).decode(t)).toUtf8();
  if (t.startsWith("\xFE\xFF")) t = QString(QStringDecoder(QStringConverter::Utf16BE).decode(t)).toUtf8();
  t.replace("\r\n", "\n");
  t.replace('\r', '\n');
  return t.split('\n');
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("Varnello.ini"));
  const QByteArray before(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  {
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) std::abort();
    f.write(before);
  }
  vn::TIniFile ini(path);
  for (const char* key : {"Loan", "Interest", "Term", "Payment"})
    ini.ReadString(QStringLiteral("LastValues"), QString::fromLatin1(key), QString());
  ini.SectionExists(QStringLiteral("LastValues"));
  ini.WriteString(QStringLiteral("LastValues"), QStringLiteral("Loan"), QStringLiteral("123.5"));
  ini.WriteString(QStringLiteral("Other"), QStringLiteral("Key"), QStringLiteral("x y"));
  try {
    ini.UpdateFile();
  } catch (const vn::EIniFileError&) {
    // Refused (a file it could not hold whole): it must be left exactly as it was.
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly) || f.readAll() != before) std::abort();
    return 0;
  }

  vn::TIniFile again(path);
  if (again.ReadString(QStringLiteral("LastValues"), QStringLiteral("Loan"), QString()) !=
      QStringLiteral("123.5"))
    std::abort();
  if (again.ReadString(QStringLiteral("Other"), QStringLiteral("Key"), QString()) != QStringLiteral("x y"))
    std::abort();

  // Every line of the old file but at most two (the replaced ones) is still there.
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) std::abort();
  QList<QByteArray> after = Lines(f.readAll());
  int lost = 0;
  for (const QByteArray& line : Lines(before)) {
    const qsizetype at = after.indexOf(line);
    if (at < 0)
      ++lost;
    else
      after.removeAt(at);
  }
  if (lost > 2) std::abort();
  return 0;
}
