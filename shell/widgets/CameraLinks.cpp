/*
 * Hands cameras to their users: one component stores its camera in a shared locator, another reads
 * that locator once for its canvas, and a third passes its camera to the transport controller.
 */
#include "shell/widgets/CameraLinks.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "framework/ui/transport/UITransportController.h"

namespace zolt {

void CameraLocatorRegister::Awake() {
  if (cameraLocator) cameraLocator->Camera.Reset(gameObject().GetComponent<engine::Camera>());
}

void UICameraLinker::Awake() {
  auto* canvas = gameObject().GetComponent<engine::Canvas>();
  if (canvas && cameraLocator) canvas->SetWorldCamera(cameraLocator->Camera.get());
}

void UITransportCamera::OnEnable() {
  if (auto* controller = UITransportController::Instance())
    controller->SetCamera(gameObject().GetComponent<engine::Camera>());
}

}  // namespace zolt
