// The scripted HTTP server of the update tests.
#include "httpserver.h"

#include "testca.h"

#include <QFile>
#include <QProcess>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslServer>
#include <QSslSocket>
#include <QTemporaryDir>
#include <QTimer>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace vn::test {

HttpServer::HttpServer() : HttpServer(std::make_unique<QTcpServer>()) {}

HttpServer::HttpServer(std::unique_ptr<QTcpServer> server) : server_(std::move(server)) {
  server_->listen(QHostAddress::LocalHost, 0);
  // A TLS server offers a connection only after its handshake.
  connect(server_.get(), &QTcpServer::pendingConnectionAvailable, this, [this] {
    while (QTcpSocket* socket = server_->nextPendingConnection()) {
      auto buffer = std::make_shared<QByteArray>();
      connect(socket, &QTcpSocket::readyRead, socket, [this, socket, buffer] {
        if (buffer->contains("\r\n\r\n")) return;  // one request per connection
        *buffer += socket->readAll();
        if (!buffer->contains("\r\n\r\n")) return;
        const QList<QByteArray> requestLine = buffer->left(buffer->indexOf("\r\n")).split(' ');
        const QByteArray path = requestLine.size() > 1 ? requestLine.at(1) : QByteArray();
        requests << path;
        socket->setProperty("path", path);
        Serve(socket);
      });
      connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    }
  });
}

std::unique_ptr<HttpServer> HttpServer::Tls() {
  if (!QSslSocket::supportsSsl()) return nullptr;
  QTemporaryDir dir;
  QProcess openssl;
  openssl.start(QStringLiteral("openssl"),
                {QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"),
                 QStringLiteral("rsa:2048"), QStringLiteral("-nodes"), QStringLiteral("-days"),
                 QStringLiteral("1"), QStringLiteral("-subj"), QStringLiteral("/CN=127.0.0.1"),
                 QStringLiteral("-addext"), QStringLiteral("subjectAltName=IP:127.0.0.1"),
                 QStringLiteral("-keyout"), dir.filePath(QStringLiteral("key.pem")), QStringLiteral("-out"),
                 dir.filePath(QStringLiteral("cert.pem"))});
  if (!openssl.waitForFinished(30000) || openssl.exitCode() != 0) return nullptr;
  QFile certFile(dir.filePath(QStringLiteral("cert.pem")));
  QFile keyFile(dir.filePath(QStringLiteral("key.pem")));
  if (!certFile.open(QIODevice::ReadOnly) || !keyFile.open(QIODevice::ReadOnly)) return nullptr;
  const QSslCertificate certificate(&certFile, QSsl::Pem);
  const QSslKey key(&keyFile, QSsl::Rsa, QSsl::Pem);
  return Tls(certificate, key);
}

std::unique_ptr<HttpServer> HttpServer::Tls(const TestCa& ca) {
  if (!QSslSocket::supportsSsl()) return nullptr;
  QSslCertificate certificate;
  QSslKey key;
  if (!ca.Issue(certificate, key)) return nullptr;
  return Tls(certificate, key);
}

std::unique_ptr<HttpServer> HttpServer::Tls(const QSslCertificate& certificate, const QSslKey& key) {
  if (certificate.isNull() || key.isNull()) return nullptr;
  auto tls = std::make_unique<QSslServer>();
  QSslConfiguration config = QSslConfiguration::defaultConfiguration();
  config.setLocalCertificate(certificate);
  config.setPrivateKey(key);
  tls->setSslConfiguration(config);
  std::unique_ptr<HttpServer> server(new HttpServer(std::move(tls)));
  server->certificate_ = certificate;
  return server;
}

QString HttpServer::Url(const QString& path) const {
  return QStringLiteral("%1://127.0.0.1:%2%3")
      .arg(certificate_.isNull() ? QLatin1String("http") : QLatin1String("https"))
      .arg(Port())
      .arg(path);
}

Script HttpServer::Answer(const QByteArray& body, int status, const QByteArray& reason, bool announceLength) {
  Script s;
  s.head = "HTTP/1.1 " + QByteArray::number(status) + (reason.isEmpty() ? QByteArray() : " " + reason) +
           "\r\nContent-Type: text/html\r\nConnection: close";
  if (announceLength) s.head += "\r\nContent-Length: " + QByteArray::number(body.size());
  s.body = body;
  return s;
}

Script HttpServer::Relocate(const QString& location) {
  Script s = Answer("moved", 302, "Found");
  s.head += "\r\nLocation: " + location.toUtf8();
  return s;
}

quint16 HttpServer::RefusedPort() {
  QTcpServer probe;
  probe.listen(QHostAddress::LocalHost, 0);
  const quint16 port = probe.serverPort();
  probe.close();
  return port;
}

Script HttpServer::Streamed(qint64 size) {
  Script s;
  s.head =
      "HTTP/1.1 200 OK\r\nContent-Type: application/octet-stream\r\nConnection: close\r\nContent-Length: " +
      QByteArray::number(size);
  s.mode = Script::Stream;
  s.streamBytes = size;
  return s;
}

QByteArray StreamBytes(qint64 offset, qint64 size) {
  QByteArray out(size, Qt::Uninitialized);
  for (qint64 i = 0; i < size; ++i) {
    const quint64 at = static_cast<quint64>(offset + i);
    out[i] = static_cast<char>((at * 131 + (at >> 12) * 7 + (at >> 20)) & 0xff);
  }
  return out;
}

void HttpServer::Serve(QTcpSocket* socket) {
  const QByteArray path = socket->property("path").toByteArray();
  const Script script = routes_.value(path, Answer("no such page", 404, "Not Found"));
  if (script.delayMs > 0) {
    QTimer::singleShot(script.delayMs, socket, [this, socket, script] { Answer(socket, script); });
    return;
  }
  Answer(socket, script);
}

void HttpServer::Answer(QTcpSocket* socket, const Script& script) {
  if (script.mode == Script::Silent) return;
  const QByteArray head = script.head + "\r\n\r\n";
  const qsizetype half = script.body.size() / 2;
  switch (script.mode) {
    case Script::Silent:
      break;
    case Script::Whole:
      socket->write(head + script.body);
      socket->disconnectFromHost();
      break;
    case Script::Stall:
      socket->write(head + script.body.left(half));
      break;
    case Script::CloseEarly:
      socket->write(head + script.body.left(half));
      socket->disconnectFromHost();
      break;
    case Script::Hold:
      socket->write(head + script.body.left(half));
      held_.append({QPointer<QTcpSocket>(socket), script.body.mid(half)});
      break;
    case Script::Stream: {
      // Written only while little is queued, so the server holds about one piece at a time and
      // the client's reading paces it.
      constexpr qint64 kQueued = 256 * 1024;
      socket->write(head);
      auto at = std::make_shared<qint64>(0);
      const qint64 total = script.streamBytes;
      auto feed = [socket, at, total] {
        while (*at < total && socket->bytesToWrite() < kQueued) {
          const qint64 n = qMin<qint64>(64 * 1024, total - *at);
          socket->write(StreamBytes(*at, n));
          *at += n;
        }
        if (*at >= total && socket->bytesToWrite() == 0) socket->disconnectFromHost();
      };
      connect(socket, &QTcpSocket::bytesWritten, socket, feed);
      feed();
      break;
    }
    case Script::Trickle: {
      socket->write(head);
      auto* timer = new QTimer(socket);
      auto at = std::make_shared<qsizetype>(0);
      const QByteArray body = script.body;
      connect(timer, &QTimer::timeout, socket, [socket, timer, at, body] {
        if (*at >= body.size()) {
          timer->stop();
          socket->disconnectFromHost();
          return;
        }
        socket->write(body.mid((*at)++, 1));
      });
      timer->start(script.trickleMs);
      break;
    }
  }
}

void HttpServer::Release() {
  for (auto& [socket, rest] : held_) {
    if (!socket) continue;
    socket->write(rest);
    socket->disconnectFromHost();
  }
  held_.clear();
}

StreamServer::StreamServer(qint64 size) : size_(size) {
  listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof address;
  if (listener_ < 0 || ::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
      ::listen(listener_, 4) != 0 ||
      ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) != 0)
    return;
  port_ = ntohs(address.sin_port);
  thread_ = std::thread([this] { Run(); });
}

StreamServer::~StreamServer() {
  stopping_ = true;
  if (listener_ >= 0) ::shutdown(listener_, SHUT_RDWR);
  if (thread_.joinable()) thread_.join();
  if (listener_ >= 0) ::close(listener_);
}

QString StreamServer::Url(const QString& path) const {
  return QStringLiteral("http://127.0.0.1:%1%2").arg(port_).arg(path);
}

void StreamServer::Run() {
  while (!stopping_) {
    const int client = ::accept(listener_, nullptr, nullptr);
    if (client < 0) return;
    QByteArray request;
    char in[4096];
    while (!request.contains("\r\n\r\n")) {
      const ssize_t got = ::recv(client, in, sizeof in, 0);
      if (got <= 0) break;
      request.append(in, got);
    }
    const QByteArray head =
        "HTTP/1.1 200 OK\r\nContent-Type: application/octet-stream\r\nConnection: close\r\n"
        "Content-Length: " +
        QByteArray::number(size_) + "\r\n\r\n";
    bool open = ::send(client, head.constData(), head.size(), MSG_NOSIGNAL) == head.size();
    for (qint64 at = 0; open && !stopping_ && at < size_;) {
      const QByteArray piece = StreamBytes(at, qMin<qint64>(256 * 1024, size_ - at));
      for (qsizetype sent = 0; open && sent < piece.size();) {
        const ssize_t n = ::send(client, piece.constData() + sent, piece.size() - sent, MSG_NOSIGNAL);
        open = n > 0;
        if (open) sent += n;
      }
      at += piece.size();
    }
    ::close(client);
  }
}

QByteArray VersionPage(const QList<QPair<QByteArray, QByteArray>>& values) {
  QByteArray page = "<HTML>\r\n<HEAD>\r\n<TITLE>Varnello</TITLE>\r\n";
  for (const auto& [name, value] : values)
    page += "<META HTTP-EQUIV=\"" + name + "\" CONTENT=\"" + value + "\">\r\n";
  page += "</HEAD>\r\n<BODY>Newest release</BODY>\r\n</HTML>\r\n";
  return page;
}

}  // namespace vn::test
