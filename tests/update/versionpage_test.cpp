// The version page reader: pairs found per line, the date conversion and the version order.
#include "update/versionpage.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/errors.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace vn {
namespace {

TWfiTags MainWindowTags() { return TWfiTags::ProgramTags(); }

struct PageRow {
  const char* name;
  std::vector<std::string> lines;
  std::string TWfiValues::*field;
  std::string expected;
};

const std::string kLongName(1000, 'n');

const std::vector<PageRow> kPageRows = {
    {"WellFormed",
     {R"(<META HTTP-EQUIV="version" CONTENT="1.6.10">)"},
     &TWfiValues::ProductVersion,
     "1.6.10"},
    {"MetaInAnyCase",
     {R"(<meta Http-Equiv="version" CONTENT="1.6.10">)"},
     &TWfiValues::ProductVersion,
     "1.6.10"},
    // Without CONTENT= in capitals the value starts at the line's ninth character.
    {"SmallContentStartsAtNinth",
     {R"(<META HTTP-EQUIV="version" content="1.6.10">)"},
     &TWfiValues::ProductVersion,
     "TP-EQUIV="},
    {"NameIsCaseSensitive",
     {R"(<META HTTP-EQUIV="Version" CONTENT="1.6.10">)"},
     &TWfiValues::ProductVersion,
     ""},
    {"BlanksAroundEqualsShiftTheName",
     {R"(<META HTTP-EQUIV = "version" CONTENT="1.6.10">)"},
     &TWfiValues::ProductVersion,
     ""},
    {"TwoElementsFirstNameFirstContent",
     {R"(<META HTTP-EQUIV="url" CONTENT="http://h/a.exe"><META HTTP-EQUIV="version" CONTENT="1.6.10">)"},
     &TWfiValues::DownloadURL,
     "http://h/a.exe"},
    {"TwoElementsSecondUnseen",
     {R"(<META HTTP-EQUIV="url" CONTENT="http://h/a.exe"><META HTTP-EQUIV="version" CONTENT="1.6.10">)"},
     &TWfiValues::ProductVersion,
     ""},
    {"BrokenAcrossLines",
     {R"(<META HTTP-EQUIV="version")", R"(CONTENT="1.6.10">)"},
     &TWfiValues::ProductVersion,
     "TP-EQUIV="},
    {"EmptyNameSetsReadMeExt",
     {R"(<META HTTP-EQUIV="" CONTENT="notes.txt">)"},
     &TWfiValues::ProductReadMeExt,
     "notes.txt"},
    {"NameWithoutQuoteInWindowIsEmpty",
     {"<META HTTP-EQUIV=\"" + kLongName + R"(" CONTENT="notes.txt">)"},
     &TWfiValues::ProductReadMeExt,
     "notes.txt"},
    {"LastOfThreeWins",
     {R"(<META HTTP-EQUIV="version" CONTENT="1">)", R"(<META HTTP-EQUIV="version" CONTENT="2">)",
      R"(<META HTTP-EQUIV="version" CONTENT="3">)"},
     &TWfiValues::ProductVersion,
     "3"},
    {"FirstContentOnLineIsUsed",
     {R"(CONTENT="early" <META HTTP-EQUIV="version" CONTENT="1.6.10">)"},
     &TWfiValues::ProductVersion,
     "early"},
    {"ValueOf999Kept",
     {R"(<META HTTP-EQUIV="version" CONTENT=")" + std::string(999, 'v') + "\">"},
     &TWfiValues::ProductVersion,
     std::string(999, 'v')},
    {"ValueOf1000Dropped",
     {R"(<META HTTP-EQUIV="version" CONTENT=")" + std::string(1000, 'v') + "\">"},
     &TWfiValues::ProductVersion,
     ""},
    {"ValueWithoutClosingQuote",
     {R"(<META HTTP-EQUIV="version" CONTENT="1.6.10>)"},
     &TWfiValues::ProductVersion,
     ""},
    {"EntitiesAndBlanksKept",
     {R"(<META HTTP-EQUIV="runparams" CONTENT=" /S &amp; /D ">)"},
     &TWfiValues::RunParams,
     " /S &amp; /D "},
    {"DigestTag", {R"(<META HTTP-EQUIV="sha256" CONTENT="ab12">)"}, &TWfiValues::ProductSha256, "ab12"},
    {"RedirectTag",
     {R"(<META HTTP-EQUIV="redirect" CONTENT="http://h/2.htm">)"},
     &TWfiValues::RedirectURL,
     "http://h/2.htm"},
    {"UnknownNameIgnored", {R"(<META HTTP-EQUIV="colour" CONTENT="red">)"}, &TWfiValues::ProductVersion, ""},
    {"LineWithoutMeta", {R"(<TITLE CONTENT="1.6.10">)"}, &TWfiValues::ProductVersion, ""},
};

class ParsePageTest : public ::testing::TestWithParam<PageRow> {};

TEST_P(ParsePageTest, AssignsTheLineValue) {
  const PageRow& row = GetParam();
  TWfiValues values;
  ParsePage(MainWindowTags(), row.lines, wfidDFSDate, values);
  EXPECT_EQ(values.*row.field, row.expected);
}

INSTANTIATE_TEST_SUITE_P(Lines, ParsePageTest, ::testing::ValuesIn(kPageRows),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ParsePage, TwoTagsWithOneNameBothReceive) {
  TWfiTags tags;
  tags.AuthorTag = "who";
  tags.ProductNameTag = "who";
  TWfiValues values;
  ParsePage(tags, {R"(<META HTTP-EQUIV="who" CONTENT="Ann">)"}, wfidDFSDate, values);
  EXPECT_EQ(values.ProductAuthor, "Ann");
  EXPECT_EQ(values.ProductName, "Ann");
}

TEST(ParsePage, BadDateRaisesAfterAssigningValues) {
  TWfiValues values;
  EXPECT_THROW(ParsePage(MainWindowTags(),
                         {R"(<META HTTP-EQUIV="version" CONTENT="1.6.10">)",
                          R"(<META HTTP-EQUIV="date" CONTENT="25 May 1999">)"},
                         wfidDFSDate, values),
               EConvertError);
  EXPECT_EQ(values.ProductVersion, "1.6.10");
  EXPECT_EQ(values.ProductDateStr, "25 May 1999");
  EXPECT_EQ(values.ProductDate, 0);
}

TEST(ParsePage, DateTextKeptButNotConvertedWithoutFormat) {
  TWfiValues values;
  ParsePage(MainWindowTags(), {R"(<META HTTP-EQUIV="date" CONTENT="25 May 1999">)"}, wfidNone, values);
  EXPECT_EQ(values.ProductDateStr, "25 May 1999");
  EXPECT_EQ(values.ProductDate, 0);
}

struct SplitRow {
  const char* name;
  std::string page;
  std::vector<std::string> lines;
};

class SplitTest : public ::testing::TestWithParam<SplitRow> {};

TEST_P(SplitTest, Lines) { EXPECT_EQ(SplitPageLines(GetParam().page), GetParam().lines); }

INSTANTIATE_TEST_SUITE_P(Pages, SplitTest,
                         ::testing::Values(SplitRow{"CrLf", "a\r\nb\r\n", {"a", "b"}},
                                           SplitRow{"Lf", "a\nb", {"a", "b"}},
                                           SplitRow{"Cr", "a\rb\r", {"a", "b"}},
                                           SplitRow{"LfCrIsTwoBreaks", "a\n\rb", {"a", "", "b"}},
                                           SplitRow{"EmptyLinesKept", "a\r\n\r\nb", {"a", "", "b"}},
                                           SplitRow{"NulEndsPage", std::string("a\nb\0c\nd", 7), {"a", "b"}},
                                           SplitRow{"Empty", "", {}}),
                         [](const auto& info) { return std::string(info.param.name); });

struct DateRow {
  const char* name;
  const char* text;
  int year, month, day;  // 0 0 0: EConvertError
};

class ParseDateTest : public ::testing::TestWithParam<DateRow> {};

TEST_P(ParseDateTest, Converts) {
  const DateRow& row = GetParam();
  if (row.year == 0) {
    EXPECT_THROW(ParseDate(row.text, wfidDFSDate), EConvertError);
    return;
  }
  const CivilDate d = DayNumberToDate(ParseDate(row.text, wfidDFSDate));
  EXPECT_EQ(d.year, row.year);
  EXPECT_EQ(d.month, row.month);
  EXPECT_EQ(d.day, row.day);
}

INSTANTIATE_TEST_SUITE_P(Texts, ParseDateTest,
                         ::testing::Values(DateRow{"Design", "May 25, 1999", 1999, 5, 25},
                                           DateRow{"FullMonthName", "December 1, 1999", 1999, 12, 1},
                                           DateRow{"SingleDigitDay", "May 5, 1999", 1999, 5, 5},
                                           DateRow{"SmallLetters", "jun 30, 2001", 2001, 6, 30},
                                           DateRow{"LeapDay", "Feb 29, 2000", 2000, 2, 29},
                                           DateRow{"DayFirst", "25 May 1999", 0, 0, 0},
                                           DateRow{"NotLeap", "Feb 29, 1900", 0, 0, 0},
                                           DateRow{"Day31In30DayMonth", "Apr 31, 1999", 0, 0, 0},
                                           DateRow{"UnknownMonth", "Foo 1, 1999", 0, 0, 0},
                                           DateRow{"DayNotNumber", "May xx, 1999", 0, 0, 0},
                                           DateRow{"TwoDigitYear", "May 25, 99", 0, 0, 0},
                                           DateRow{"NoComma", "May 25 1999", 0, 0, 0},
                                           DateRow{"Empty", "", 0, 0, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ParseDate, DayNumberCountsFromEndOf1899) {
  EXPECT_EQ(ParseDate("May 25, 1999", wfidDFSDate), 36305);
  EXPECT_EQ(ParseDate("Jan 1, 1900", wfidDFSDate), 2);
  EXPECT_EQ(ParseDate("anything", wfidNone), 0);
}

struct VersionRow {
  const char* name;
  const char* current;
  const char* page;
  TWfiVersionFormat format;
  bool newer;
};

class VersionTest : public ::testing::TestWithParam<VersionRow> {};

TEST_P(VersionTest, Compares) {
  const VersionRow& row = GetParam();
  EXPECT_EQ(IsNewerVersion(row.current, row.page, row.format), row.newer);
}

INSTANTIATE_TEST_SUITE_P(
    Pairs, VersionTest,
    ::testing::Values(VersionRow{"NextBuild", "1.6.09", "1.6.10", wfivBuildNumber, true},
                      VersionRow{"MinorOfTwoDigits", "1.6.09", "1.10.00", wfivBuildNumber, true},
                      VersionRow{"LeadingZerosIgnored", "1.6.09", "1.6.9", wfivBuildNumber, false},
                      VersionRow{"Same", "1.6.09", "1.6.09", wfivBuildNumber, false},
                      VersionRow{"Older", "1.6.09", "1.6.08", wfivBuildNumber, false},
                      VersionRow{"OlderMajorHigherMinor", "1.6.09", "0.9.99", wfivBuildNumber, false},
                      VersionRow{"NewMajor", "1.6.09", "2.0.0", wfivBuildNumber, true},
                      VersionRow{"NonNumberIsZero", "1.6.00", "1.6.x", wfivBuildNumber, false},
                      VersionRow{"ExtraFieldUnseen", "1.6.09", "1.6.09.1", wfivBuildNumber, false},
                      VersionRow{"ShortPageRepeatsLastField", "1.6.05", "1.6", wfivBuildNumber, true},
                      VersionRow{"ShortPageRepeatsLastFieldOlder", "1.6.07", "1.6", wfivBuildNumber, false},
                      VersionRow{"EmptyPage", "1.6.09", "", wfivBuildNumber, false},
                      VersionRow{"StringNext", "1.6.09", "1.6.10", wfivSimpleString, true},
                      VersionRow{"StringTwoDigitMinorIsSmaller", "1.9", "1.10", wfivSimpleString, false},
                      VersionRow{"StringEqual", "1.6.09", "1.6.09", wfivSimpleString, false},
                      VersionRow{"StringLongerIsGreater", "1.6.09", "1.6.09a", wfivSimpleString, true}),
    [](const auto& info) { return std::string(info.param.name); });

// The fuzz target's seeds, replayed through the same entry point; a crash fails the suite.
TEST(FuzzCorpus, SeedsReplayCleanly) {
  int replayed = 0;
  for (const auto& entry : std::filesystem::directory_iterator(VARNELLO_PAGE_CORPUS)) {
    std::ifstream in(entry.path(), std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()), 0)
        << entry.path();
    ++replayed;
  }
  EXPECT_GT(replayed, 0) << "no seed found in " << VARNELLO_PAGE_CORPUS;
}

}  // namespace
}  // namespace vn
