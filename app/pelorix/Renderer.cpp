#include "Renderer.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr float kPi = 3.14159265358979f;

SDL_Color VertexColor(engine::Color a_color, float a_alpha) {
  auto byte = [](float v) { return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
  return {byte(a_color.r), byte(a_color.g), byte(a_color.b), byte(a_color.a * a_alpha)};
}

// Maps points of an item's own frame (canvas units, from its pivot, before its
// rotation) to window pixels.
class ItemFrame {
 public:
  ItemFrame(const DrawItem& a_item, const CanvasLayout& a_layout) : m_Item(a_item), m_Layout(a_layout) {
    const float r = a_item.rotation * kPi / 180.0f;
    m_Cos = std::cos(r);
    m_Sin = std::sin(r);
  }

  SDL_FPoint ToPixel(float a_x, float a_y) const {
    const engine::Vec2 world{m_Item.origin.x + a_x * m_Cos - a_y * m_Sin, m_Item.origin.y + a_x * m_Sin + a_y * m_Cos};
    const engine::Vec2 p = m_Layout.ToPixel(world);
    return {p.x, p.y};
  }

 private:
  const DrawItem& m_Item;
  const CanvasLayout& m_Layout;
  float m_Cos = 1;
  float m_Sin = 0;
};

// The item's rectangle in its own frame: left, bottom, right, top.
struct Box {
  float x0, y0, x1, y1;
};

Box ItemBox(const DrawItem& a_item) {
  const float w = a_item.size.x, h = a_item.size.y;
  return {-a_item.pivot.x * w, -a_item.pivot.y * h, (1 - a_item.pivot.x) * w, (1 - a_item.pivot.y) * h};
}

// A part of the rectangle and the matching part of the picture (u to the
// right, v downwards, as textures count).
struct Quad {
  Box box;
  float u0, v0, u1, v1;
};

Quad FilledQuad(const DrawItem& a_item, Box a_box) {
  Quad q{a_box, 0, 0, 1, 1};
  const float f = std::clamp(a_item.fillAmount, 0.0f, 1.0f);
  if (a_item.fillMethod == engine::eFillMethod::Horizontal) {
    const float w = a_box.x1 - a_box.x0;
    if (a_item.fillFromEnd) {
      q.box.x0 = a_box.x1 - w * f;
      q.u0 = 1 - f;
    } else {
      q.box.x1 = a_box.x0 + w * f;
      q.u1 = f;
    }
  } else if (a_item.fillMethod == engine::eFillMethod::Vertical) {
    const float h = a_box.y1 - a_box.y0;
    if (a_item.fillFromEnd) {  // from the top down
      q.box.y0 = a_box.y1 - h * f;
      q.v1 = f;
    } else {
      q.box.y1 = a_box.y0 + h * f;
      q.v0 = 1 - f;
    }
  }
  return q;
}

}  // namespace

void Renderer::Draw(const DisplayList& a_list, const CanvasLayout& a_layout) {
  SDL_SetRenderDrawColor(m_Renderer, 0, 0, 0, 255);
  SDL_RenderSetClipRect(m_Renderer, nullptr);
  SDL_RenderClear(m_Renderer);
  // Screens lay big dimming panels past the canvas edge; the bars stay black.
  const SDL_Rect canvas{static_cast<int>(a_layout.left()), static_cast<int>(a_layout.top()),
                        static_cast<int>(std::ceil(a_layout.width())), static_cast<int>(std::ceil(a_layout.height()))};
  SDL_RenderSetClipRect(m_Renderer, &canvas);
  bool clipping = false;
  for (const DrawItem& item : a_list) {
    if (item.clipped) {
      // Canvas y grows upwards, pixels downwards: the clip's top edge is y + h.
      const engine::Vec2 a = a_layout.ToPixel({item.clip.x, item.clip.y + item.clip.h});
      const engine::Vec2 b = a_layout.ToPixel({item.clip.x + item.clip.w, item.clip.y});
      SDL_Rect r{static_cast<int>(std::floor(a.x)), static_cast<int>(std::floor(a.y)),
                 static_cast<int>(std::ceil(b.x - a.x)), static_cast<int>(std::ceil(b.y - a.y))};
      SDL_Rect inside;
      if (!SDL_IntersectRect(&r, &canvas, &inside)) continue;
      SDL_RenderSetClipRect(m_Renderer, &inside);
      clipping = true;
    } else if (clipping) {
      SDL_RenderSetClipRect(m_Renderer, &canvas);
      clipping = false;
    }
    if (item.kind == DrawItem::eKind::Text) DrawText(item, a_layout);
    else DrawImage(item, a_layout);
  }
  SDL_RenderSetClipRect(m_Renderer, nullptr);
  m_Sprites.EndFrame();
  m_Texts.EndFrame();
}

void Renderer::DrawImage(const DrawItem& a_item, const CanvasLayout& a_layout) {
  SDL_Texture* texture = nullptr;
  if (a_item.kind == DrawItem::eKind::Sprite)
    texture = m_Sprites.Get(a_item.id, a_item.size.x * a_layout.scale(), a_item.size.y * a_layout.scale());
  // A picture the art cannot draw shows as its tinted rectangle, so a missing
  // sprite is visible rather than a hole.
  if (!texture) texture = m_Sprites.White();
  const ItemFrame frame(a_item, a_layout);
  const SDL_Color color = VertexColor(a_item.color, a_item.alpha);
  const Box box = ItemBox(a_item);

  std::vector<SDL_Vertex> vertices;
  std::vector<int> indices;
  auto vertex = [&](float x, float y, float u, float v) {
    vertices.push_back({frame.ToPixel(x, y), color, {u, v}});
  };

  if (a_item.fillMethod == engine::eFillMethod::Radial) {
    // A clock hand sweeping from twelve o'clock, clockwise (anticlockwise when
    // filling from the end). Points are found on the unit square and then
    // stretched to the rectangle; every 45 degrees adds a vertex so the corners
    // are kept.
    const float sweep = std::clamp(a_item.fillAmount, 0.0f, 1.0f) * 2 * kPi;
    const float dir = a_item.fillFromEnd ? -1.0f : 1.0f;
    const float cx = (box.x0 + box.x1) / 2, cy = (box.y0 + box.y1) / 2;
    const float hw = (box.x1 - box.x0) / 2, hh = (box.y1 - box.y0) / 2;
    auto edgePoint = [&](float a_angle) {
      const float sx = std::sin(a_angle) * dir, sy = std::cos(a_angle);
      const float m = std::max(std::fabs(sx), std::fabs(sy));
      const float px = sx / m, py = sy / m;
      vertex(cx + px * hw, cy + py * hh, 0.5f + px / 2, 0.5f - py / 2);
    };
    vertex(cx, cy, 0.5f, 0.5f);
    const float step = kPi / 4;
    for (float a = 0; a < sweep; a += step) edgePoint(a);
    edgePoint(sweep);
    for (int i = 1; i + 1 < static_cast<int>(vertices.size()); ++i) indices.insert(indices.end(), {0, i, i + 1});
  } else {
    const Quad q = FilledQuad(a_item, box);
    vertex(q.box.x0, q.box.y1, q.u0, q.v0);
    vertex(q.box.x1, q.box.y1, q.u1, q.v0);
    vertex(q.box.x1, q.box.y0, q.u1, q.v1);
    vertex(q.box.x0, q.box.y0, q.u0, q.v1);
    indices = {0, 1, 2, 0, 2, 3};
  }
  SDL_RenderGeometry(m_Renderer, texture, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                     static_cast<int>(indices.size()));
  if (a_item.glow > 0) {
    // A lit item: its own colours added once more, faintly, in its own shape.
    const SDL_Color light = VertexColor({a_item.glow, a_item.glow, a_item.glow, 1}, a_item.color.a * a_item.alpha);
    for (SDL_Vertex& v : vertices) v.color = light;
    SDL_BlendMode before = SDL_BLENDMODE_BLEND;
    if (texture) {
      SDL_GetTextureBlendMode(texture, &before);
      SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_ADD);
    } else {
      SDL_GetRenderDrawBlendMode(m_Renderer, &before);
      SDL_SetRenderDrawBlendMode(m_Renderer, SDL_BLENDMODE_ADD);
    }
    SDL_RenderGeometry(m_Renderer, texture, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                       static_cast<int>(indices.size()));
    if (texture) SDL_SetTextureBlendMode(texture, before);
    else SDL_SetRenderDrawBlendMode(m_Renderer, before);
  }
}

void Renderer::DrawText(const DrawItem& a_item, const CanvasLayout& a_layout) {
  const float scale = a_layout.scale();
  // The texture is made at the size the text covers on screen: the element's
  // scale goes into the font size rather than into stretching.
  const float pixelsPerUnit = scale * a_item.textScale;
  const int boxWidth = static_cast<int>(std::floor(std::fabs(a_item.size.x) * scale));
  const int boxHeight = static_cast<int>(std::floor(std::fabs(a_item.size.y) * scale));
  const TextRenderer::Rendered text = m_Texts.Get(a_item, pixelsPerUnit, boxWidth, boxHeight);
  if (!text.texture) return;

  const Box box = ItemBox(a_item);
  const float w = text.width / scale, h = text.height / scale;
  float x0 = (box.x0 + box.x1 - w) / 2, y0 = (box.y0 + box.y1 - h) / 2;
  switch (a_item.align) {
    case engine::eAlign::UpperLeft:
    case engine::eAlign::Left:
    case engine::eAlign::LowerLeft:
      x0 = std::min(box.x0, box.x1);
      break;
    case engine::eAlign::UpperRight:
    case engine::eAlign::Right:
    case engine::eAlign::LowerRight:
      x0 = std::max(box.x0, box.x1) - w;
      break;
    default:
      break;
  }
  switch (a_item.align) {
    case engine::eAlign::UpperLeft:
    case engine::eAlign::Upper:
    case engine::eAlign::UpperRight:
      y0 = std::max(box.y0, box.y1) - h;
      break;
    case engine::eAlign::LowerLeft:
    case engine::eAlign::Lower:
    case engine::eAlign::LowerRight:
      y0 = std::min(box.y0, box.y1);
      break;
    default:
      break;
  }
  const ItemFrame frame(a_item, a_layout);
  const SDL_Color color = VertexColor({1, 1, 1, 1}, a_item.alpha);
  SDL_Vertex vertices[4] = {{frame.ToPixel(x0, y0 + h), color, {0, 0}},
                            {frame.ToPixel(x0 + w, y0 + h), color, {1, 0}},
                            {frame.ToPixel(x0 + w, y0), color, {1, 1}},
                            {frame.ToPixel(x0, y0), color, {0, 1}}};
  const int indices[6] = {0, 1, 2, 0, 2, 3};
  SDL_RenderGeometry(m_Renderer, text.texture, vertices, 4, indices, 6);
}
