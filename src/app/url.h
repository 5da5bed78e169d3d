// TURL: a stored address and its kind, opened through the desktop shell with the kind's scheme.
//
//   TURL url(services.shell, this);
//   url.SetURL(QStringLiteral("support@example.com"));
//   url.SetURLType(utMailto);
//   url.OpenURL();  // hands "mailto:support@example.com" to the shell
#pragma once

#include <QObject>
#include <QString>

namespace vn {

class IShell;

// The ordinals are part of the contract: forms store them as numbers.
enum TURLType { utFile = 0, utFtp, utGopher, utHttp, utHttps, utMailto, utNews, utTelnet, utWais };

// The scheme text put before an address of the given kind ("http://", "mailto:", ...).
QString URLPrefix(TURLType type);

class TURL : public QObject {
  Q_OBJECT
 public:
  // shell receives every address opened; it must outlive this object.
  explicit TURL(IShell* shell, QObject* parent = nullptr);

  QString URL() const { return url_; }
  void SetURL(const QString& url);

  TURLType URLType() const { return urlType_; }
  void SetURLType(TURLType type);

  // The full address: prefix and URL, never shortened. Empty while URL is empty.
  QString FullURL() const;

  // Opens the full address; true when the shell accepted it. An empty URL opens nothing.
  bool OpenURL();

 private:
  IShell* shell_;
  QString url_;
  TURLType urlType_ = utHttp;
};

}  // namespace vn
