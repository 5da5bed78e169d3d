// The help document: one HTML file of topics, read into topics and an index; no widgets.
//
// Each topic starts at a marker comment
//   <!-- topic id="payment" title="Monthly payment" keywords="payment; monthly payment" -->
// and runs to the next marker; the keywords of all topics make the index. Everything before the first
// marker is the document's head, whose <style> applies to every topic. Links "#id" go to a topic.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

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

// Every keyword of every topic, sorted without regard to case. Keywords that differ only in case are
// one keyword, spelt as it first appears in the document.
std::vector<HelpIndexEntry> BuildHelpIndex(const HelpDocument& document);

// Whether a partly typed keyword finds the entry: it starts the keyword or one of the keyword's words,
// without regard to case. An empty text finds every entry.
bool MatchesPartialKeyword(const QString& keyword, const QString& typed);

// The document in helpFile, or nullopt with a message for the user (missing, unreadable, too large,
// or no usable topic).
std::optional<HelpDocument> ReadHelpFile(const QString& helpFile, QString* message);

}  // namespace vn
