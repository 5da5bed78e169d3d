// A scripted HTTP server on 127.0.0.1 for the update tests: whole answers, stalls, trickles,
// early closes, held bodies, redirects; it records every requested path.
#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QSslCertificate>
#include <QTcpServer>
#include <QTcpSocket>
#include <atomic>
#include <memory>
#include <thread>

namespace vn::test {

class TestCa;

struct Script {
  enum Mode {
    Whole,       // head and body at once, then close
    Silent,      // accept the request and never answer
    Stall,       // the head and the first half of the body, then nothing
    Trickle,     // the head, then one body byte every trickleMs
    CloseEarly,  // the head and the first half of the body, then close
    Hold,        // the head and the first half of the body; the rest after Release()
    Stream,      // the head, then streamBytes of StreamBytes() as fast as the client takes them
  };
  QByteArray head;  // status line and headers, without the blank line
  QByteArray body;
  Mode mode = Whole;
  int trickleMs = 100;
  qint64 streamBytes = 0;  // Stream: the body's size; Content-Length announces it
  int delayMs = 0;         // the answer starts this long after the request arrived
};

// The body of a Stream answer, bytes [offset, offset + size): a pattern with no short period.
QByteArray StreamBytes(qint64 offset, qint64 size);

class HttpServer : public QObject {
  Q_OBJECT
 public:
  HttpServer();
  // The same server over TLS, with a certificate for 127.0.0.1 made now with the openssl command;
  // nullptr when there is no TLS backend or no certificate could be made.
  static std::unique_ptr<HttpServer> Tls();
  // Over TLS with a certificate that ca signed; nullptr when that cannot be made.
  static std::unique_ptr<HttpServer> Tls(const TestCa& ca);
  QSslCertificate Certificate() const { return certificate_; }
  quint16 Port() const { return server_->serverPort(); }
  QString Url(const QString& path) const;

  // An answer with Content-Length (unless announceLength is false) and "Connection: close".
  static Script Answer(const QByteArray& body, int status = 200, const QByteArray& reason = "OK",
                       bool announceLength = true);
  static Script Relocate(const QString& location);
  // A body of size bytes made while it is sent, never held whole in memory.
  static Script Streamed(qint64 size);

  void Route(const QString& path, const Script& script) { routes_[path.toUtf8()] = script; }
  // Paths requested so far, in order.
  QList<QByteArray> requests;
  // Answers holding back half their body, and sending the rest of them.
  qsizetype Held() const { return held_.size(); }
  void Release();

  // A port on which nothing listens.
  static quint16 RefusedPort();

 private:
  explicit HttpServer(std::unique_ptr<QTcpServer> server);
  static std::unique_ptr<HttpServer> Tls(const QSslCertificate& certificate, const class QSslKey& key);
  void Serve(QTcpSocket* socket);
  void Answer(QTcpSocket* socket, const Script& script);
  std::unique_ptr<QTcpServer> server_;
  QSslCertificate certificate_;
  QMap<QByteArray, Script> routes_;
  QList<QPair<QPointer<QTcpSocket>, QByteArray>> held_;
};

// Serves one answer of size bytes of StreamBytes() per connection from a thread of its own, as
// fast as the socket takes them: unlike HttpServer it does not wait for the client's event loop,
// so a client that does not bound its buffer gathers the answer in memory.
class StreamServer {
 public:
  explicit StreamServer(qint64 size);
  ~StreamServer();
  StreamServer(const StreamServer&) = delete;
  StreamServer& operator=(const StreamServer&) = delete;
  QString Url(const QString& path) const;

 private:
  void Run();
  qint64 size_;
  int listener_ = -1;
  quint16 port_ = 0;
  std::atomic<bool> stopping_{false};
  std::thread thread_;
};

// A version page with one META line per name/value pair, in the shape the maker publishes.
QByteArray VersionPage(const QList<QPair<QByteArray, QByteArray>>& values);

}  // namespace vn::test
