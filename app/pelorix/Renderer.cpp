#include "Renderer.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "WindowPicture.h"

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
  ItemFrame(const DrawItem& a_item, const CanvasLayout& a_layout)
      : m_Item(a_item), m_Layout(a_layout) {
    const float r = a_item.rotation * kPi / 180.0f;
    m_Cos = std::cos(r);
    m_Sin = std::sin(r);
  }

  SDL_FPoint ToPixel(float a_x, float a_y) const {
    const engine::Vec2 world{m_Item.origin.x + a_x * m_Cos - a_y * m_Sin,
                             m_Item.origin.y + a_x * m_Sin + a_y * m_Cos};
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
  return {-a_item.pivot.x * w, -a_item.pivot.y * h, (1 - a_item.pivot.x) * w,
          (1 - a_item.pivot.y) * h};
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

// Pieces are drawn in list order; one may be handed over with an earlier
// piece of the same texture when nothing drawn between them touches its
// pixels. How far back a piece looks for one:
constexpr size_t kJoinLookBack = 32;

// The pixels of a_vertices' triangles, a pixel more on every side for the
// filtering's reach, inside a_clip; empty when they cover none of it.
SDL_Rect Covered(const SDL_Vertex* a_vertices, int a_count, const SDL_Rect& a_clip) {
  float x0 = INFINITY, y0 = INFINITY, x1 = -INFINITY, y1 = -INFINITY;
  for (int i = 0; i < a_count; ++i) {
    x0 = std::min(x0, a_vertices[i].position.x);
    y0 = std::min(y0, a_vertices[i].position.y);
    x1 = std::max(x1, a_vertices[i].position.x);
    y1 = std::max(y1, a_vertices[i].position.y);
  }
  const float left = std::max(std::floor(x0) - 1, static_cast<float>(a_clip.x));
  const float top = std::max(std::floor(y0) - 1, static_cast<float>(a_clip.y));
  const float right = std::min(std::ceil(x1) + 1, static_cast<float>(a_clip.x + a_clip.w));
  const float bottom = std::min(std::ceil(y1) + 1, static_cast<float>(a_clip.y + a_clip.h));
  if (!(right > left && bottom > top)) return {0, 0, 0, 0};
  return {static_cast<int>(left), static_cast<int>(top), static_cast<int>(right - left),
          static_cast<int>(bottom - top)};
}

}  // namespace

Renderer::Renderer(SDL_Renderer* a_renderer, SpriteCache& a_sprites, TextRenderer& a_texts)
    : m_Renderer(a_renderer), m_Sprites(a_sprites), m_Texts(a_texts) {
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(m_Renderer, &info) != 0) return;
  if (info.flags & SDL_RENDERER_SOFTWARE) {
    m_Joins = false;
    // It also scales a copy cut short by a clip rectangle from a different
    // part of the picture: only a whole picture comes out as it would.
    m_ClipsExact = false;
  }
}

Renderer::~Renderer() {
  if (m_Frame) SDL_DestroyTexture(m_Frame);
}

void Renderer::Draw(const DisplayList& a_list, const CanvasLayout& a_layout) {
  // A picture kept in the window is drawn over; the mark that asks whether
  // the window keeps it stays.
  if (m_WindowKeeps == eKeeps::Yes) m_FrameValid = false;
  Prepare(a_list, a_layout);
  SDL_SetRenderDrawColor(m_Renderer, 0, 0, 0, 255);
  SDL_RenderSetClipRect(m_Renderer, nullptr);
  SDL_RenderClear(m_Renderer);
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(m_Renderer, &w, &h);
  DrawArea({0, 0, w, h});
  SDL_RenderSetClipRect(m_Renderer, nullptr);
  if (m_WindowKeeps == eKeeps::Marked) MarkCorner(m_Renderer);
  EndFrame();
}

void Renderer::DrawChanges(const DisplayList& a_list, const CanvasLayout& a_layout) {
  int w = 0, h = 0;
  const bool sized = m_ClipsExact && SDL_GetRendererOutputSize(m_Renderer, &w, &h) == 0;
  if (sized && m_WindowKeeps == eKeeps::Unknown) {
    m_WindowKeeps = DrawsWithCpu(m_Renderer, m_Sprites.White()) ? eKeeps::Marked : eKeeps::No;
  } else if (m_WindowKeeps == eKeeps::Marked) {
    m_WindowKeeps = CornerMarked(m_Renderer) ? eKeeps::Yes : eKeeps::No;
    // Drawn whole once more: over the mark, or into the texture.
    m_FrameValid = false;
  }
  const bool inWindow = sized && (m_WindowKeeps == eKeeps::Yes || m_WindowKeeps == eKeeps::Marked);
  if (!inWindow && (!sized || !KeepFrame(w, h) || SDL_SetRenderTarget(m_Renderer, m_Frame) != 0)) {
    m_FrameValid = false;
    Draw(a_list, a_layout);
    return;
  }
  Prepare(a_list, a_layout);
  m_Damage.Clear();
  if (!m_FrameValid || !(a_layout == m_FrameLayout) || w != m_FrameWidth || h != m_FrameHeight)
    m_Damage.Add({0, 0, w, h});
  else
    FindChanges(a_list);
  for (const SDL_Rect& area : m_Damage.areas()) {
    Clear(area);
    DrawArea(area);
  }
  SDL_RenderSetClipRect(m_Renderer, nullptr);
  if (m_WindowKeeps == eKeeps::Marked) MarkCorner(m_Renderer);
  if (!inWindow) {
    SDL_SetRenderTarget(m_Renderer, nullptr);
    SDL_RenderSetClipRect(m_Renderer, nullptr);
    SDL_RenderCopy(m_Renderer, m_Frame, nullptr, nullptr);
  }
  m_FrameValid = true;
  m_FrameWidth = w;
  m_FrameHeight = h;
  m_FrameLayout = a_layout;
  m_FrameList = a_list;
  m_FrameBounds = m_ItemBounds;
  EndFrame();
}

void Renderer::Clear(const SDL_Rect& a_area) {
  // The bars beside the canvas stay black, as does whatever no item covers.
  const SDL_Color black{0, 0, 0, 255};
  const float x0 = static_cast<float>(a_area.x), y0 = static_cast<float>(a_area.y);
  const float x1 = static_cast<float>(a_area.x + a_area.w),
              y1 = static_cast<float>(a_area.y + a_area.h);
  m_CallVertices.assign({{{x0, y0}, black, {0, 0}},
                         {{x1, y0}, black, {1, 0}},
                         {{x1, y1}, black, {1, 1}},
                         {{x0, y1}, black, {0, 1}}});
  m_CallIndices.assign({0, 1, 2, 0, 2, 3});
  Call(m_Sprites.White(), a_area);
}

void Renderer::Forget() {
  if (m_Frame) SDL_DestroyTexture(m_Frame);
  m_Frame = nullptr;
  m_FrameValid = false;
}

bool Renderer::KeepFrame(int a_width, int a_height) {
  if (m_Frame && a_width == m_FrameWidth && a_height == m_FrameHeight) return true;
  Forget();
  if (!m_TargetsWork || !SDL_RenderTargetSupported(m_Renderer) || !m_Sprites.White()) return false;
  m_Frame = SDL_CreateTexture(m_Renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                              a_width, a_height);
  if (!m_Frame) {
    // Not asked again: every frame is then drawn whole, as it is into the window.
    m_TargetsWork = false;
    return false;
  }
  // Copied pixel for pixel: nothing blends with it, nothing filters it.
  SDL_SetTextureBlendMode(m_Frame, SDL_BLENDMODE_NONE);
  SDL_SetTextureScaleMode(m_Frame, SDL_ScaleModeNearest);
  m_FrameWidth = a_width;
  m_FrameHeight = a_height;
  return true;
}

void Renderer::FindChanges(const DisplayList& a_list) {
  // The two lists are walked side by side; an item missing from one of them
  // is found by looking a few items ahead in the other. Items paired as equal
  // keep their order, so wherever only paired items lie the pixels are the
  // same as before.
  constexpr size_t kLookAhead = 8;
  const DisplayList& before = m_FrameList;
  size_t i = 0, j = 0;
  while (i < before.size() && j < a_list.size()) {
    if (before[i] == a_list[j]) {
      ++i;
      ++j;
      continue;
    }
    size_t skipOld = 0, skipNew = 0;
    for (size_t d = 1; d <= kLookAhead && !skipOld && !skipNew; ++d) {
      if (i + d < before.size() && before[i + d] == a_list[j])
        skipOld = d;
      else if (j + d < a_list.size() && before[i] == a_list[j + d])
        skipNew = d;
    }
    if (!skipOld && !skipNew) skipOld = skipNew = 1;  // changed where it stands
    for (; skipOld > 0; --skipOld) m_Damage.Add(m_FrameBounds[i++]);
    for (; skipNew > 0; --skipNew) m_Damage.Add(m_ItemBounds[j++]);
  }
  for (; i < before.size(); ++i) m_Damage.Add(m_FrameBounds[i]);
  for (; j < a_list.size(); ++j) m_Damage.Add(m_ItemBounds[j]);
}

void Renderer::Prepare(const DisplayList& a_list, const CanvasLayout& a_layout) {
  m_Vertices.clear();
  m_Indices.clear();
  m_Pieces.clear();
  m_ItemBounds.clear();
  // Screens lay big dimming panels past the canvas edge; the bars stay black.
  const SDL_Rect canvas{static_cast<int>(a_layout.left()), static_cast<int>(a_layout.top()),
                        static_cast<int>(std::ceil(a_layout.width())),
                        static_cast<int>(std::ceil(a_layout.height()))};
  for (const DrawItem& item : a_list) {
    const size_t first = m_Pieces.size();
    SDL_Rect clip = canvas;
    bool shown = true;
    if (item.clipped) {
      // Canvas y grows upwards, pixels downwards: the clip's top edge is y + h.
      const engine::Vec2 a = a_layout.ToPixel({item.clip.x, item.clip.y + item.clip.h});
      const engine::Vec2 b = a_layout.ToPixel({item.clip.x + item.clip.w, item.clip.y});
      const SDL_Rect r{static_cast<int>(std::floor(a.x)), static_cast<int>(std::floor(a.y)),
                       static_cast<int>(std::ceil(b.x - a.x)),
                       static_cast<int>(std::ceil(b.y - a.y))};
      shown = SDL_IntersectRect(&r, &canvas, &clip);
    }
    if (shown) {
      if (item.kind == DrawItem::eKind::Text)
        PrepareText(item, a_layout, clip);
      else
        PrepareImage(item, a_layout, clip);
    }
    SDL_Rect bounds{0, 0, 0, 0};
    for (size_t p = first; p < m_Pieces.size(); ++p)
      SDL_UnionRect(&bounds, &m_Pieces[p].bounds, &bounds);
    m_ItemBounds.push_back(bounds);
  }
}

void Renderer::AddPiece(SDL_Texture* a_texture, SDL_BlendMode a_blend, int a_firstVertex,
                        int a_firstIndex, const SDL_Rect& a_clip) {
  Piece piece;
  piece.texture = a_texture;
  piece.blend = a_blend;
  piece.firstVertex = a_firstVertex;
  piece.vertexCount = static_cast<int>(m_Vertices.size()) - a_firstVertex;
  piece.firstIndex = a_firstIndex;
  piece.indexCount = static_cast<int>(m_Indices.size()) - a_firstIndex;
  piece.clip = a_clip;
  piece.bounds = Covered(m_Vertices.data() + a_firstVertex, piece.vertexCount, a_clip);
  // A piece that covers no pixel is never drawn.
  if (piece.bounds.w > 0) m_Pieces.push_back(piece);
}

void Renderer::PrepareImage(const DrawItem& a_item, const CanvasLayout& a_layout,
                            const SDL_Rect& a_clip) {
  SDL_Texture* texture = nullptr;
  if (a_item.kind == DrawItem::eKind::Sprite)
    texture = m_Sprites.Get(a_item.id, a_item.size.x * a_layout.scale(),
                            a_item.size.y * a_layout.scale());
  // A picture the art cannot draw shows as its tinted rectangle, so a missing
  // sprite is visible rather than a hole.
  if (!texture) texture = m_Sprites.White();
  const ItemFrame frame(a_item, a_layout);
  const SDL_Color color = VertexColor(a_item.color, a_item.alpha);
  const Box box = ItemBox(a_item);

  const int firstVertex = static_cast<int>(m_Vertices.size());
  const int firstIndex = static_cast<int>(m_Indices.size());
  auto vertex = [&](float x, float y, float u, float v) {
    m_Vertices.push_back({frame.ToPixel(x, y), color, {u, v}});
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
    const int count = static_cast<int>(m_Vertices.size()) - firstVertex;
    for (int i = 1; i + 1 < count; ++i) m_Indices.insert(m_Indices.end(), {0, i, i + 1});
  } else {
    const Quad q = FilledQuad(a_item, box);
    vertex(q.box.x0, q.box.y1, q.u0, q.v0);
    vertex(q.box.x1, q.box.y1, q.u1, q.v0);
    vertex(q.box.x1, q.box.y0, q.u1, q.v1);
    vertex(q.box.x0, q.box.y0, q.u0, q.v1);
    m_Indices.insert(m_Indices.end(), {0, 1, 2, 0, 2, 3});
  }
  // Without a texture the renderer blends as its draw mode says: not at all.
  AddPiece(texture, texture ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE, firstVertex, firstIndex,
           a_clip);
  if (a_item.glow > 0) {
    // A lit item: its own colours added once more, faintly, in its own shape.
    const SDL_Color light =
        VertexColor({a_item.glow, a_item.glow, a_item.glow, 1}, a_item.color.a * a_item.alpha);
    const int count = static_cast<int>(m_Vertices.size()) - firstVertex;
    const int indexCount = static_cast<int>(m_Indices.size()) - firstIndex;
    const int glowVertex = static_cast<int>(m_Vertices.size());
    const int glowIndex = static_cast<int>(m_Indices.size());
    for (int i = 0; i < count; ++i) {
      SDL_Vertex v = m_Vertices[static_cast<size_t>(firstVertex + i)];
      v.color = light;
      m_Vertices.push_back(v);
    }
    for (int i = 0; i < indexCount; ++i)
      m_Indices.push_back(m_Indices[static_cast<size_t>(firstIndex + i)]);
    AddPiece(texture, SDL_BLENDMODE_ADD, glowVertex, glowIndex, a_clip);
  }
}

void Renderer::PrepareText(const DrawItem& a_item, const CanvasLayout& a_layout,
                           const SDL_Rect& a_clip) {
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
  const int firstVertex = static_cast<int>(m_Vertices.size());
  const int firstIndex = static_cast<int>(m_Indices.size());
  m_Vertices.push_back({frame.ToPixel(x0, y0 + h), color, {0, 0}});
  m_Vertices.push_back({frame.ToPixel(x0 + w, y0 + h), color, {1, 0}});
  m_Vertices.push_back({frame.ToPixel(x0 + w, y0), color, {1, 1}});
  m_Vertices.push_back({frame.ToPixel(x0, y0), color, {0, 1}});
  m_Indices.insert(m_Indices.end(), {0, 1, 2, 0, 2, 3});
  AddPiece(text.texture, SDL_BLENDMODE_BLEND, firstVertex, firstIndex, a_clip);
}

void Renderer::DrawArea(const SDL_Rect& a_area) {
  size_t batches = 0;
  auto overlaps = [&](const Batch& a_batch, const SDL_Rect& a_touched) {
    if (!SDL_HasIntersection(&a_batch.touched, &a_touched)) return false;
    for (const SDL_Rect& r : a_batch.each)
      if (SDL_HasIntersection(&r, &a_touched)) return true;
    return false;
  };
  for (int p = 0; p < static_cast<int>(m_Pieces.size()); ++p) {
    const Piece& piece = m_Pieces[static_cast<size_t>(p)];
    SDL_Rect clip, touched;
    if (!SDL_IntersectRect(&piece.clip, &a_area, &clip) ||
        !SDL_IntersectRect(&piece.bounds, &clip, &touched))
      continue;
    Batch* into = nullptr;
    for (size_t b = batches; m_Joins && b-- > 0 && batches - b <= kJoinLookBack;) {
      Batch& batch = m_Batches[b];
      if (batch.texture == piece.texture && batch.blend == piece.blend &&
          SDL_RectEquals(&batch.clip, &clip)) {
        into = &batch;
        break;
      }
      if (overlaps(batch, touched)) break;
    }
    if (!into) {
      if (batches == m_Batches.size()) m_Batches.emplace_back();
      into = &m_Batches[batches++];
      into->texture = piece.texture;
      into->blend = piece.blend;
      into->clip = clip;
      into->touched = touched;
      into->pieces.clear();
      into->each.clear();
    }
    into->pieces.push_back(p);
    into->each.push_back(touched);
    SDL_UnionRect(&into->touched, &touched, &into->touched);
  }
  for (size_t b = 0; b < batches; ++b) Submit(m_Batches[b]);
}

void Renderer::Submit(const Batch& a_batch) {
  m_CallVertices.clear();
  m_CallIndices.clear();
  for (int p : a_batch.pieces) {
    const Piece& piece = m_Pieces[static_cast<size_t>(p)];
    const int base = static_cast<int>(m_CallVertices.size());
    m_CallVertices.insert(m_CallVertices.end(), m_Vertices.begin() + piece.firstVertex,
                          m_Vertices.begin() + piece.firstVertex + piece.vertexCount);
    for (int i = 0; i < piece.indexCount; ++i)
      m_CallIndices.push_back(base + m_Indices[static_cast<size_t>(piece.firstIndex + i)]);
  }
  SDL_BlendMode before = SDL_BLENDMODE_BLEND;
  const bool glow = a_batch.blend == SDL_BLENDMODE_ADD;
  if (a_batch.texture && glow) {
    SDL_GetTextureBlendMode(a_batch.texture, &before);
    SDL_SetTextureBlendMode(a_batch.texture, SDL_BLENDMODE_ADD);
  } else if (!a_batch.texture) {
    SDL_GetRenderDrawBlendMode(m_Renderer, &before);
    SDL_SetRenderDrawBlendMode(m_Renderer, a_batch.blend);
  }
  Call(a_batch.texture, a_batch.clip);
  if (a_batch.texture && glow)
    SDL_SetTextureBlendMode(a_batch.texture, before);
  else if (!a_batch.texture)
    SDL_SetRenderDrawBlendMode(m_Renderer, before);
}

void Renderer::Call(SDL_Texture* a_texture, const SDL_Rect& a_clip) {
  SDL_RenderSetClipRect(m_Renderer, &a_clip);
  SDL_RenderGeometry(m_Renderer, a_texture, m_CallVertices.data(),
                     static_cast<int>(m_CallVertices.size()), m_CallIndices.data(),
                     static_cast<int>(m_CallIndices.size()));
}

void Renderer::EndFrame() {
  m_Sprites.EndFrame();
  m_Texts.EndFrame();
}
