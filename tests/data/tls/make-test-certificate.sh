#!/usr/bin/env bash
# Makes the self-signed certificate and key the tests serve HTTPS with on 127.0.0.1. No system
# trusts it: a client that verifies certificates must refuse it. Not a secret.
set -euo pipefail
cd "$(dirname "$0")"
openssl req -x509 -newkey rsa:2048 -nodes -sha256 -days 36500 \
  -keyout test-server.key -out test-server.crt \
  -subj "/CN=127.0.0.1" -addext "subjectAltName=IP:127.0.0.1,DNS:localhost"
