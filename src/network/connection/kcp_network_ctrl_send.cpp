#include <exception>

#include <fmt/core.h>

#include "base/text.h"
#include "base/worker.h"
#include "network/connection/kcp_network_ctrl.h"

namespace client::VYN_NET_LIB {
namespace {

base::Bytes EncodeAscii(std::string_view text) {
  base::Bytes bytes;
  for (const char16_t unit : base::ToUtf16(text)) bytes.push_back(unit < 0x80 ? unit : '?');
  return bytes;
}

}  // namespace

bool CKcpNetworkCtrl::SendMessage(int msgID, base::ByteView data) {
  if (!m_Writer) return false;
  base::ByteWriter(mKcpByteToSend).Append(m_Writer->MakeStream(msgID, data));
  return true;
}

bool CKcpNetworkCtrl::SendByteNow(base::ByteView frame) {
  if (mKcp && !frame.empty()) {
    if (!mKcp->Send(frame)) {
      return Break(
          fmt::format("Discon when SendByteNOW,mByteToSend Count:{}", mKcpByteToSend.size()));
    }
    mNeedUpdateFlag = true;
  }
  FlushOutput();
  return true;
}

bool CKcpNetworkCtrl::SendByteThisFrame() {
  if (mKcp && !mKcpByteToSend.empty()) {
    if (!mKcp->Send(mKcpByteToSend)) {
      return Break(
          fmt::format("Discon when SendByteThisFrame,mByteToSend Count:{}", mKcpByteToSend.size()));
    }
    mKcpByteToSend.clear();
    mNeedUpdateFlag = true;
  }
  FlushOutput();
  return true;
}

void CKcpNetworkCtrl::FlushOutput() {
  const std::uint32_t now = host_.IClock();
  if (mKcp && (mNeedUpdateFlag || now >= mNextUpdateTime)) {
    mKcp->Update(now);
    mNextUpdateTime = mKcp->Check(now);
    mNeedUpdateFlag = false;
  }
  while (!mUdpByteToSend.empty() && IsConnected() && TrySend(mUdpByteToSend.front())) {
    mUdpByteToSend.PopFront();
  }
}

void CKcpNetworkCtrl::SendUdpMsg(base::ByteView bytes) {
  if (m_ClientSocket) m_ClientSocket->SendAndForget(bytes);
}

void CKcpNetworkCtrl::SendUdpNow(base::ByteView bytes) {
  if (bytes.empty()) return;
  if (!m_ClientSocket) {
    Break(fmt::format("Discon when SendUdpNow,msg Count:{}", bytes.size()));
  } else if (!TrySend(bytes)) {
    mUdpByteToSend.Append(bytes);
  }
}

void CKcpNetworkCtrl::SendWQUdpNow(const std::string& ip, int port, std::string_view text) {
  base::StartWorker([ip, port, message = EncodeAscii(text)](std::stop_token) {
    try {
      SendDatagram(ip, port, message);
    } catch (const std::exception&) {
      // The datagram is lost, as the network might have lost it.
    }
  });
}

}  // namespace client::VYN_NET_LIB
