// The version page reader: META HTTP-EQUIV name/CONTENT pairs, the release date and version order.
//
// Plain C++ with no Qt, so that the fuzz target builds it alone. Texts are bytes (the page is read
// as Latin-1: one byte, one character) and every position below counts bytes, 1-based where noted.
//
//   TWfiTags tags;  tags.VersionTag = "version";
//   TWfiValues v;   ParsePage(tags, SplitPageLines(page), wfidDFSDate, v);
//   IsNewerVersion("1.6.09", v.ProductVersion, wfivBuildNumber);
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vn {

enum TWfiDateFormat { wfidDFSDate, wfidNone };
enum TWfiVersionFormat { wfivBuildNumber, wfivSimpleString };

// The HTTP-EQUIV names under which each value is looked for; empty names match empty names.
struct TWfiTags {
  std::string AuthorTag;
  std::string AuthorEMailTag;
  std::string DateTag;
  std::string DownloadTag;
  std::string ProductNameTag;
  std::string ReadMeTag;
  std::string ReadMeExtTag;
  std::string RedirectTag;
  std::string RunParamsTag;
  std::string VersionTag;
  // The update's SHA-256 digest as hex. Newer pages carry it; old readers ignore unknown names.
  std::string Sha256Tag;

  bool AllEmpty() const;
  // The names the program's version page uses: every tag but ReadMeExtTag.
  static TWfiTags ProgramTags();
};

// What one page said. ProductDate is a day number counted from 30 December 1899; 0 means none.
struct TWfiValues {
  std::string ProductAuthor;
  std::string ProductAuthorEMail;
  std::string ProductDateStr;
  std::int32_t ProductDate = 0;
  std::string DownloadURL;
  std::string ProductName;
  std::string ProductReadMe;
  std::string ProductReadMeExt;
  std::string RedirectURL;
  std::string RunParams;
  std::string ProductVersion;
  std::string ProductSha256;
};

// Splits at CR LF, LF or CR; a NUL byte ends the page.
std::vector<std::string> SplitPageLines(std::string_view page);

// The CONTENT value of one line: up to the next '"' among the 1000 bytes after CONTENT=" (the first
// occurrence, case-sensitive); without CONTENT= the value starts at the ninth byte.
std::string ExtractContent(std::string_view line);

// Assigns every value whose tag names a line's META HTTP-EQUIV name; the last line wins. Then
// converts ProductDateStr (throws EConvertError of engine/errors.h, leaving the values assigned).
void ParsePage(const TWfiTags& tags, const std::vector<std::string>& lines, TWfiDateFormat format,
               TWfiValues& values);

// "May 25, 1999" (month name, blank, day, comma, blank, four-digit year) to its day number; 0 with
// wfidNone. Throws EConvertError when the text names no valid date.
std::int32_t ParseDate(std::string_view text, TWfiDateFormat format);

// The calendar date of a day number, for showing it.
struct CivilDate {
  int year = 0, month = 0, day = 0;
};
CivilDate DayNumberToDate(std::int32_t dayNumber);

// Whether the page's version is newer than the running one.
bool IsNewerVersion(std::string_view current, std::string_view page, TWfiVersionFormat format);

}  // namespace vn
