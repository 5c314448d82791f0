#pragma once
#include <functional>
#include <string>

#include "engine/scene/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/ComponentRef.h"

namespace zolt {

// Opens its address in the system's browser when the button on its object is clicked.
class LinkButton : public engine::Component {
 public:
  // How the app opens a web address (the platform's browser; a recorder in tests).
  using UrlOpener = std::function<void(const std::string&)>;

  LinkButton(std::string url, UrlOpener openUrl) : _url(std::move(url)), _openUrl(std::move(openUrl)) {}

  const std::string& Url() const { return _url; }

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  std::string _url;
  UrlOpener _openUrl;
  engine::ComponentRef<engine::Button> _button;
  int _listener = 0;
};

}  // namespace zolt
