// A certificate authority made at test time with the openssl command, and server certificates
// for 127.0.0.1 signed by it: what a system-trusted site looks like once its root is added.
#pragma once

#include <QSslCertificate>
#include <QSslKey>
#include <QTemporaryDir>

namespace vn::test {

class TestCa {
 public:
  // The authority of this test process, made on first use; nullptr without openssl.
  static const TestCa* Get();

  QSslCertificate Certificate() const { return certificate_; }
  // A new key and a certificate for IP 127.0.0.1 signed by this authority; false on failure.
  bool Issue(QSslCertificate& certificate, QSslKey& key) const;

 private:
  TestCa() = default;
  QTemporaryDir dir_;
  QSslCertificate certificate_;
};

}  // namespace vn::test
