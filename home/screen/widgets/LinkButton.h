#pragma once
#include <string>

#include "engine/scene/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/ComponentRef.h"
#include "platform/device/UrlOpener.h"

namespace zolt {

// Opens its address in the system's browser when the button on its object is clicked.
class LinkButton : public engine::Component {
 public:
  // The opener is the device's unless a test gives a recorder.
  explicit LinkButton(std::string url, platform::UrlOpener& opener = platform::UrlOpener::Device())
      : _url(std::move(url)), _opener(opener) {}

  const std::string& Url() const { return _url; }

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  std::string _url;
  platform::UrlOpener& _opener;
  engine::ComponentRef<engine::Button> _button;
  int _listener = 0;
};

}  // namespace zolt
