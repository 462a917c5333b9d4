// Drawing: the blits of a picture's rectangles, filled rectangles and lines. Callers give
// screen pixels with y growing downwards; OpenGL's y grows upwards, hence screenHeight - y.
#include <utility>

#include "engine/KGraphic.h"
#include "platform/Gl.h"

void KGraphic::EmitQuad(float sx1, float sy1, float sx2, float sy2, int16_t x, int16_t yGL,
                        bool flipH, bool flipV) {
  const int16_t w = int16_t(sx2 - sx1);
  const int16_t h = int16_t(sy2 - sy1);
  float s1 = sx1, s2 = sx2, t1 = sy1, t2 = sy2;
  if (flipH) std::swap(s1, s2);
  if (flipV) std::swap(t1, t2);
  if (target == GL_TEXTURE_2D) {
    s1 /= textureWidth, s2 /= textureWidth;
    t1 /= textureHeight, t2 /= textureHeight;
  }
  glBegin(GL_QUADS);
  glTexCoord2f(s1, t1);
  glVertex3i(x, yGL, 0);
  glTexCoord2f(s1, t2);
  glVertex3i(x, yGL - h, 0);
  glTexCoord2f(s2, t2);
  glVertex3i(x + w, yGL - h, 0);
  glTexCoord2f(s2, t1);
  glVertex3i(x + w, yGL, 0);
  glEnd();
}

void KGraphic::BlitRect(float sx1, float sy1, float sx2, float sy2, int16_t x, int16_t y,
                        bool flipH, bool flipV) {
  if (!HoldsPicture()) return;
  Bind();
  glDisable(GL_BLEND);
  EmitQuad(sx1, sy1, sx2, sy2, x, int16_t(screenHeight - y), flipH, flipV);
}

void KGraphic::BlitAlphaRect(float sx1, float sy1, float sx2, float sy2, int16_t x, int16_t y,
                             bool flipH, bool flipV) {
  if (!HoldsPicture()) return;
  Bind();
  glEnable(GL_BLEND);
  glBlendFunc(blendSrc, blendDst);
  EmitQuad(sx1, sy1, sx2, sy2, x, int16_t(screenHeight - y), flipH, flipV);
}

void KGraphic::BlitRectStretch(float sx1, float sy1, float sx2, float sy2, float dx1, float dy1,
                               float dx2, float dy2) {
  if (!HoldsPicture()) return;
  Bind();
  glEnable(GL_BLEND);
  glBlendFunc(blendSrc, blendDst);
  float s1 = sx1, s2 = sx2, t1 = sy1, t2 = sy2;
  if (target == GL_TEXTURE_2D) {
    s1 /= textureWidth, s2 /= textureWidth;
    t1 /= textureHeight, t2 /= textureHeight;
  }
  const GLint left = GLint(dx1), right = GLint(dx2);
  const GLint top = GLint(float(screenHeight) - dy1), bottom = GLint(float(screenHeight) - dy2);
  glBegin(GL_QUADS);
  glTexCoord2f(s1, t1);
  glVertex3i(left, top, 0);
  glTexCoord2f(s1, t2);
  glVertex3i(left, bottom, 0);
  glTexCoord2f(s2, t2);
  glVertex3i(right, bottom, 0);
  glTexCoord2f(s2, t1);
  glVertex3i(right, top, 0);
  glEnd();
}

void KGraphic::BlitAlphaRectFx(float sx1, float sy1, float sx2, float sy2, int16_t x, int16_t y,
                               float angle, float zoom, float alpha, bool flipH, bool flipV) {
  if (!HoldsPicture() || zoom == 0 || !(alpha > 0)) return;
  const float halfW = (sx2 - sx1) * 0.5f;
  const float halfH = (sy2 - sy1) * 0.5f;
  const int16_t yGL = int16_t(screenHeight - y);
  const bool transformed = angle != 0 || zoom != 1;
  if (transformed) {
    glPushMatrix();
    glTranslatef(float(x) + halfW, float(yGL) - halfH, 0);
    if (angle != 0) glRotatef(angle, 0, 0, 1);
    if (zoom != 1) glScalef(zoom, zoom, 0);
  }
  if (alpha != 1) glColor4f(1, 1, 1, alpha);
  Bind();
  glEnable(GL_BLEND);
  glBlendFunc(blendSrc, blendDst);
  // Turned or zoomed, the quad is laid about the origin the centre was moved to.
  if (transformed) {
    EmitQuad(sx1, sy1, sx2, sy2, int16_t(-halfW), int16_t(halfH), flipH, flipV);
    glPopMatrix();
  } else {
    EmitQuad(sx1, sy1, sx2, sy2, x, yGL, flipH, flipV);
  }
  glColor4f(1, 1, 1, 1);
}

void KGraphic::FillRect(float x1, float y1, float x2, float y2, float r, float g, float b,
                        float a) {
  boundTexture = kNoTexture;
  const float ya = float(screenHeight) - y1;
  const float yb = float(screenHeight) - y2;
  glDisable(GL_TEXTURE_2D);
  glDisable(GL_TEXTURE_RECTANGLE_ARB);
  if (a == 1.0f) {
    glDisable(GL_BLEND);
    glColor3f(r, g, b);
  } else {
    glEnable(GL_BLEND);
    glColor4f(r, g, b, a);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  }
  glBegin(GL_QUADS);
  glVertex3i(GLint(x1), GLint(ya), 0);
  glVertex3i(GLint(x2), GLint(ya), 0);
  glVertex3i(GLint(x2), GLint(yb), 0);
  glVertex3i(GLint(x1), GLint(yb), 0);
  glEnd();
  glDisable(GL_BLEND);
  glColor4f(1, 1, 1, 1);
}

void KGraphic::DrawLine(float x1, float y1, float x2, float y2, float r, float g, float b,
                        float a) {
  boundTexture = kNoTexture;
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glDisable(GL_TEXTURE_2D);
  glDisable(GL_TEXTURE_RECTANGLE_ARB);
  glColor4f(r, g, b, a);
  glBegin(GL_LINE_LOOP);
  glVertex2f(x1, float(screenHeight) - y1);
  glVertex2f(x2, float(screenHeight) - y2);
  glEnd();
  glDisable(GL_BLEND);
  glColor4f(1, 1, 1, 1);
}
