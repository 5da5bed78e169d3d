// Fuzz target for the version page reader: any bytes as a page, every tag set, both date formats.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/errors.h"
#include "update/versionpage.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view page(reinterpret_cast<const char*>(data), size);
  const vn::TWfiTags tags = vn::TWfiTags::ProgramTags();  // ReadMeExtTag empty, as on the main window
  const auto lines = vn::SplitPageLines(page);
  for (vn::TWfiDateFormat format : {vn::wfidDFSDate, vn::wfidNone}) {
    vn::TWfiValues values;
    try {
      vn::ParsePage(tags, lines, format, values);
      if (values.ProductDate != 0) {
        const vn::CivilDate d = vn::DayNumberToDate(values.ProductDate);
        if (d.month < 1 || d.month > 12 || d.day < 1 || d.day > 31) __builtin_trap();
      }
    } catch (const vn::EConvertError&) {
      // An unconvertible date is the reader's documented failure.
    }
    // A value never holds a quote and never exceeds the 999-byte window.
    for (const std::string* v : {&values.ProductVersion, &values.DownloadURL, &values.ProductReadMeExt})
      if (v->size() > 999 || v->find('"') != std::string::npos) __builtin_trap();
    for (vn::TWfiVersionFormat vf : {vn::wfivBuildNumber, vn::wfivSimpleString}) {
      vn::IsNewerVersion("1.6.09", values.ProductVersion, vf);
      vn::IsNewerVersion(values.ProductVersion, "1.6.09", vf);
    }
  }
  vn::ExtractContent(page);
  return 0;
}
