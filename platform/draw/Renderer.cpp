#include "platform/Renderer.h"

#include "platform/draw/DrawList.h"

Renderer::Renderer() : m_serial(DrawList::Get().NextSerial()) {}

void Renderer::OnEnable() {
    DrawList::Get().Add(*this);
}
