// Where the program keeps its settings file and finds its help document.
//
// A program run from a folder of its own (a build, a copied or portable program) keeps its
// settings beside itself; an installed program, whose folder it cannot or should not write, keeps
// them in the user's configuration folder:
//
//   TIniFile ini(SettingsFilePath(programFolder));             // to read
//   TIniFile out(SettingsFilePathForWriting(programFolder));   // makes the folder first
//   app.SetHelpFile(HelpFilePath(programFolder));
#pragma once

#include <QString>
#include <functional>

namespace vn {

// What the choice of the settings folder looks at. Folders carry a trailing '/'.
struct SettingsProbe {
  // Whether the folder holds a settings file under any letter case of its name.
  std::function<bool(const QString& folder)> hasSettingsFile;
  // Whether a file can be created in the folder.
  std::function<bool(const QString& folder)> canWrite;
  // Whether a regular file exists at the path.
  std::function<bool(const QString& path)> isFile;

  // The real file system.
  static SettingsProbe FileSystem();
};

struct SettingsEnvironment {
  QString xdgConfigHome;  // $XDG_CONFIG_HOME as set, possibly empty or relative
  QString home;           // the user's home folder

  // The process's environment.
  static SettingsEnvironment Current();
};

// The folder, with a trailing '/', that holds the settings file:
// - programFolder when it can be written and holds a settings file already;
// - programFolder when it can be written and is not the bin folder of an installed layout (the
//   help document in ../share/varnello/ and none beside the program), so that an installed program
//   run by an administrator does not leave a file in the system's program folder;
// - otherwise $XDG_CONFIG_HOME/varnello/, or <home>/.config/varnello/ when XDG_CONFIG_HOME is unset,
//   empty or not absolute. A settings file in a folder that cannot be written is not used: every
//   save would fail there.
QString SettingsFolder(const QString& programFolder, const SettingsEnvironment& env,
                       const SettingsProbe& probe);

// The settings file for the process's environment and the real file system: in SettingsFolder, the
// file FindSettingsFile matches there (any letter case of "Varnello.ini").
QString SettingsFilePath(const QString& programFolder);
// SettingsFilePath after making its folder where it is missing. Making it may fail; the write that
// follows then reports the file that could not be written.
QString SettingsFilePathForWriting(const QString& programFolder);

// The help document: "varnello.hlp" beside the program, else in ../share/varnello/ relative to the
// program's folder (an installed layout), else the name beside the program, which the help reports
// as missing.
QString HelpFilePath(const QString& programFolder, const std::function<bool(const QString&)>& isFile);
QString HelpFilePath(const QString& programFolder);

}  // namespace vn
