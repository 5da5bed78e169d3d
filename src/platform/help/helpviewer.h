// The help viewer: a window of our own that shows the program's help document, and QtHelp, the help
// service over it.
//
// The help document is one HTML file. Each topic starts at a marker comment
//   <!-- topic id="payment" title="Monthly payment" keywords="payment; monthly payment" -->
// and runs to the next marker; the keywords of all topics make the index. Everything before the first
// marker is the document's head, whose <style> applies to every topic. Links "#id" go to a topic;
// http:, https: and mailto: links go to the desktop through the shell; the viewer follows nothing else.
#pragma once

#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTextBrowser>
#include <QWidget>
#include <optional>
#include <vector>

#include "platform/services.h"

class QLineEdit;
class QListWidget;
class QPushButton;
class QTabWidget;

namespace vn {

struct HelpTopic {
  QString id;
  QString title;
  QStringList keywords;
  QString html;  // the topic's body
};

struct HelpDocument {
  QString style;  // style sheet text shared by all topics
  std::vector<HelpTopic> topics;

  const HelpTopic* Find(const QString& id) const;
  // The topic with id "contents", else the first one.
  const HelpTopic& ContentsTopic() const;
  // A whole HTML page for one topic.
  QString PageHtml(const HelpTopic& topic) const;
};

// Reads a help document from its text; nullopt with a reason when it holds no usable topic.
std::optional<HelpDocument> ParseHelpDocument(const QString& text, QString* error = nullptr);

struct HelpIndexEntry {
  QString keyword;
  QString topicId;
  QString text;  // as listed: the keyword, with the topic's title when the keyword names several topics
};

// Every keyword of every topic, sorted without regard to case.
std::vector<HelpIndexEntry> BuildHelpIndex(const HelpDocument& document);

// Whether a partly typed keyword finds the entry: it starts the keyword or one of the keyword's words,
// without regard to case. An empty text finds every entry.
bool MatchesPartialKeyword(const QString& keyword, const QString& typed);

// The page area: shows HTML we hand it and loads nothing by itself.
class THelpBrowser : public QTextBrowser {
  Q_OBJECT
 public:
  explicit THelpBrowser(QWidget* parent = nullptr);
  QVariant loadResource(int type, const QUrl& name) override;
};

class THelpViewer : public QWidget {
  Q_OBJECT
 public:
  // shell receives the web and mail links of the document; it must outlive the viewer.
  explicit THelpViewer(IShell* shell, QWidget* parent = nullptr);

  void SetDocument(HelpDocument document);
  const HelpDocument& Document() const { return document_; }

  void ShowContents();
  // The index with keyword typed into its search field (empty: the whole index).
  void ShowIndex(const QString& keyword);
  void ShowHelpOnHelp();
  // Shows a topic of the document; false when there is none with that id.
  bool ShowTopic(const QString& id);
  // Shows the topic of the index entry selected in the list.
  bool DisplaySelectedEntry();

  // The topic shown, or "" for the viewer's own how-to page.
  QString CurrentTopicId() const { return currentId_; }
  bool IndexShown() const;
  QStringList VisibleIndexEntries() const;
  QString SelectedIndexEntry() const;

  QTabWidget* tabs;
  QListWidget* lstContents;
  QLineEdit* edtSearch;
  QListWidget* lstIndex;
  QPushButton* btnDisplay;
  QPushButton* btnBack;
  QPushButton* btnForward;
  QPushButton* btnHowTo;
  THelpBrowser* browser;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Show(const QString& id, bool record);
  void FilterIndex(const QString& typed);
  void LinkClicked(const QUrl& url);
  void UpdateHistoryButtons();

  IShell* shell_;
  HelpDocument document_;
  std::vector<HelpIndexEntry> index_;
  QString currentId_;
  QStringList history_;
  int historyPos_ = -1;
};

// The help service: one viewer window, opened on demand and raised when already open.
class QtHelp : public IHelp {
 public:
  // messages reports a help file that cannot be read; shell opens the document's outside links.
  QtHelp(IMessageBoxes* messages, IShell* shell);
  ~QtHelp() override;

  bool Contents(const QString& helpFile) override;
  bool PartialKey(const QString& helpFile, const QString& keyword) override;
  bool HelpOnHelp(const QString& helpFile) override;
  bool Topic(const QString& helpFile, const QString& topicId) override;
  void Quit() override;

  // The open viewer, or null.
  THelpViewer* Viewer() const { return viewer_; }

 private:
  // Loads helpFile into the viewer (made when needed); reports a failure and returns false.
  bool Open(const QString& helpFile);
  void Present();

  IMessageBoxes* messages_;
  IShell* shell_;
  QPointer<THelpViewer> viewer_;
};

}  // namespace vn
