#include <arpa/inet.h>

#include "base/log.h"
#include "base/network_interfaces.h"
#include "base/text.h"
#include "platform/engine/scene/application.h"
#include "resources/device/plugin_tool.h"

using namespace OrvanEngine;

namespace client {

void PluginTool::InitHttpDnsIp(const std::string&, bool, int) {
  const JavaObject activity = CurrentActivity();
  if (!activity) return;
  const JavaObject context = activity.Call<JavaObject>("getApplicationContext");
  m_dnsJo = JavaObject::New("com.tencent.msdk.dns.MSDKDnsResolver").Call<JavaObject>("getInstance");
  if (m_dnsJo) m_dnsJo.Call("init", context);
}

void PluginTool::SetHttpDnsOpenId(const std::string& openId) const {
  if (m_dnsJo) m_dnsJo.Call("WGSetDnsOpenId", openId);
}

JavaString PluginTool::GetHttpDnsIp(const std::string& strUrl) const {
  if (!m_dnsJo) return "";
  JavaString address = m_dnsJo.Call<JavaString>("getAddrByName", strUrl);
  base::LogMessage("strIp1 ============================== {}", address.value_or(""));
  if (address) address = address->substr(0, address->find(';'));
  base::LogMessage("strIp2 ============================== {}", address.value_or(""));
  return address;
}

std::string PluginTool::GetNetworkType() const {
  switch (Application::get_internetReachability()) {
    case NetworkReachability::NotReachable:
      return "NONE";
    case NetworkReachability::ReachableViaCarrierDataNetwork:
      return "CarrierData";
    case NetworkReachability::ReachableViaLocalAreaNetwork:
      return "WIFI";
  }
  return "";
}

std::string PluginTool::GetCurIP() const {
  const std::vector<std::string> addresses = base::LocalNetworkAddresses();
  return addresses.empty() ? "" : addresses.back();
}

std::string PluginTool::FinalUrl(const std::string& url) const {
  const std::vector<std::string_view> parts = base::Split(url, '/');
  if (parts.size() < 3) return url;
  const std::string host(parts[2].substr(0, parts[2].find(':')));
  if (in_addr address; inet_aton(host.c_str(), &address)) {
    base::LogMessage("{},parse host name success!{}", host, inet_ntoa(address));
  }
  return url;
}

void PluginTool::GetIPType(const std::string& serverIp, std::string& newServerIp,
                           AddressFamily& IPType) const {
  newServerIp = serverIp;
  IPType = AddressFamily::kIPv4;
}

}  // namespace client
