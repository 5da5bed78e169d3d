// THttpCli over QNetworkAccessManager.
#include "platform/httpclient.h"

#include <QIODevice>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSslConfiguration>
#include <QUrl>

#include "platform/application.h"

namespace vn {

namespace {

QString Duration(int ms) {
  return ms % 1000 == 0 ? QStringLiteral("%1 seconds").arg(ms / 1000) : QStringLiteral("%1 ms").arg(ms);
}

}  // namespace

THttpCli::THttpCli(QObject* parent) : QObject(parent), manager_(new QNetworkAccessManager(this)) {
  inactivity_.setSingleShot(true);
  deadline_.setSingleShot(true);
  connect(&inactivity_, &QTimer::timeout, this, [this] { StopRequest(Stop::Inactive); });
  connect(&deadline_, &QTimer::timeout, this, [this] { StopRequest(Stop::Deadline); });
}

THttpCli::~THttpCli() { Cancel(); }

void THttpCli::AddCaCertificate(const QSslCertificate& certificate) {
  extraCas_ << certificate;
  // A kept connection would go on with the trust it was opened with.
  manager_->clearConnectionCache();
}

void THttpCli::GetASync() {
  if (Busy()) throw EHttpException("Connection busy: a request is already running");
  stop_ = Stop::None;
  statusCode_ = 0;
  reasonPhrase_.clear();
  rcvdCount_ = 0;
  contentLength_ = -1;

  const QUrl url(URL);
  const QString scheme = url.scheme().toLower();
  if (!url.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https")) ||
      url.host().isEmpty()) {
    // Only web addresses are fetched: a page must not make the program read local files.
    refusing_ = true;
    QTimer::singleShot(0, this, [this, request = ++requestNumber_] {
      if (request != requestNumber_) return;  // cancelled meanwhile
      refusing_ = false;
      statusCode_ = kStatusNoAnswer;
      reasonPhrase_ = QStringLiteral("Not a web address: %1").arg(URL);
      Done(1);
    });
    return;
  }

  if (Proxy.isEmpty())
    manager_->setProxy(QNetworkProxy(QNetworkProxy::NoProxy));
  else
    manager_->setProxy(QNetworkProxy(QNetworkProxy::HttpProxy, Proxy, ProxyPort.toUShort()));

  QNetworkRequest request(url);
  request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
  request.setMaximumRedirectsAllowed(MaxRedirects);
  request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
  // Without compression Content-Length stays meaningful and the bound counts what is stored.
  request.setRawHeader("Accept-Encoding", "identity");
  if (!extraCas_.isEmpty()) {
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.addCaCertificates(extraCas_);
    request.setSslConfiguration(tls);
  }

  reply_ = manager_->get(request);
  connect(reply_, &QNetworkReply::readyRead, this, [this] { ReadPiece(); });
  connect(reply_, &QNetworkReply::metaDataChanged, this, [this] { inactivity_.start(); });
  connect(reply_, &QNetworkReply::redirected, this, [this] { inactivity_.start(); });
  // Queued, so that OnRequestDone never runs inside Abort() or a data handler.
  // The pointer check drops a finish of a cancelled reply that was already queued.
  connect(
      reply_, &QNetworkReply::finished, this,
      [this, reply = reply_.data()] {
        if (reply == reply_) Finish();
      },
      Qt::QueuedConnection);
  if (InactivityTimeoutMs > 0) inactivity_.start(InactivityTimeoutMs);
  if (DeadlineMs > 0) deadline_.start(DeadlineMs);
}

void THttpCli::Abort() { StopRequest(Stop::Aborted); }

void THttpCli::Cancel() {
  inactivity_.stop();
  deadline_.stop();
  RcvdStream = nullptr;
  ++requestNumber_;
  if (refusing_) {
    refusing_ = false;
    statusCode_ = kStatusNoAnswer;
    reasonPhrase_ = QStringLiteral("Request cancelled");
  }
  if (!reply_) return;
  QNetworkReply* reply = reply_;
  reply_ = nullptr;
  reply->disconnect(this);
  reply->abort();
  reply->deleteLater();
  statusCode_ = kStatusNoAnswer;
  reasonPhrase_ = QStringLiteral("Request cancelled");
}

void THttpCli::StopRequest(Stop why) {
  if (!reply_ || stop_ != Stop::None) return;
  stop_ = why;
  inactivity_.stop();
  deadline_.stop();
  reply_->abort();
}

void THttpCli::ReadPiece() {
  if (!reply_ || stop_ != Stop::None) return;
  if (InactivityTimeoutMs > 0) inactivity_.start(InactivityTimeoutMs);
  if (contentLength_ < 0) {
    const QVariant length = reply_->header(QNetworkRequest::ContentLengthHeader);
    if (length.isValid()) contentLength_ = length.toLongLong();
  }
  if (MaxBodyBytes > 0 && contentLength_ > MaxBodyBytes) {
    StopRequest(Stop::TooLarge);
    return;
  }
  const QByteArray piece = reply_->readAll();
  if (piece.isEmpty()) return;
  if (MaxBodyBytes > 0 && rcvdCount_ + piece.size() > MaxBodyBytes) {
    StopRequest(Stop::TooLarge);
    return;
  }
  if (RcvdStream && RcvdStream->write(piece) != piece.size()) {
    StopRequest(Stop::WriteFailed);
    return;
  }
  rcvdCount_ += piece.size();
  if (OnDocData) Guard(this, OnDocData);
}

void THttpCli::Finish() {
  if (!reply_) return;
  if (stop_ == Stop::None) ReadPiece();
  inactivity_.stop();
  deadline_.stop();
  QNetworkReply* reply = reply_;
  reply_ = nullptr;
  reply->deleteLater();

  const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
  statusCode_ = status.isValid() ? status.toInt() : 0;
  reasonPhrase_ = reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString();
  const QNetworkReply::NetworkError error = reply->error();
  int code = 0;

  switch (stop_) {
    case Stop::None:
      break;
    case Stop::Aborted:
      reasonPhrase_ = QStringLiteral("Request aborted");
      break;
    case Stop::Inactive:
      reasonPhrase_ = QStringLiteral("No data received for %1").arg(Duration(InactivityTimeoutMs));
      break;
    case Stop::Deadline:
      reasonPhrase_ = QStringLiteral("The request did not end within %1").arg(Duration(DeadlineMs));
      break;
    case Stop::TooLarge:
      reasonPhrase_ = QStringLiteral("The answer is larger than %1 bytes").arg(MaxBodyBytes);
      break;
    case Stop::WriteFailed:
      reasonPhrase_ = QStringLiteral("Could not store the received data");
      if (RcvdStream && !RcvdStream->errorString().isEmpty())
        reasonPhrase_ += QStringLiteral(": ") + RcvdStream->errorString();
      break;
  }
  if (stop_ != Stop::None) {
    statusCode_ = kStatusNoAnswer;
    code = 1000 + static_cast<int>(stop_);
  } else if (error == QNetworkReply::TooManyRedirectsError || error == QNetworkReply::InsecureRedirectError ||
             (error != QNetworkReply::NoError && statusCode_ <= 200)) {
    // No usable answer: the server was not reached, broke off, or its relocations led nowhere.
    statusCode_ = kStatusNoAnswer;
    reasonPhrase_ = reply->errorString();
    code = static_cast<int>(error);
  } else if (statusCode_ < 100) {
    statusCode_ = kStatusNoAnswer;
    reasonPhrase_ = QStringLiteral("No HTTP answer");
    code = 1;
  } else if (statusCode_ <= 200 && contentLength_ >= 0 && rcvdCount_ < contentLength_) {
    statusCode_ = kStatusNoAnswer;
    reasonPhrase_ =
        QStringLiteral("Connection closed after %1 of %2 bytes").arg(rcvdCount_).arg(contentLength_);
    code = 1;
  }
  // A refusal without reason text must still read as a failure.
  if (statusCode_ > 200 && reasonPhrase_.trimmed().isEmpty())
    reasonPhrase_ = QStringLiteral("HTTP status %1").arg(statusCode_);
  Done(code);
}

void THttpCli::Done(int error) {
  if (OnRequestDone) Guard(this, [&] { OnRequestDone(error); });
}

}  // namespace vn
