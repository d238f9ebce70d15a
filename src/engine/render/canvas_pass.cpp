/*
 * Draws the interface in two stages. Draw first brings the driver's copies of the atlas pages up
 * to date, then uploads the whole vertex and index lists and issues one call for each batch that
 * has indices and a texture. Entry i of _pages mirrors atlas page i, and the list only grows. The
 * constructor, the destructor and Draw all need a current GL context.
 */
#include "engine/render/canvas_pass.h"

#include "engine/canvas/canvas_draw_list.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace Engine {

CanvasPass::CanvasPass()
{
    glGenVertexArrays(1, &_vao);
    glGenBuffers(1, &_vertices);
    glGenBuffers(1, &_indices);
    glBindVertexArray(_vao);
    glBindBuffer(GL_ARRAY_BUFFER, _vertices);
    // The vertex array remembers this binding and the attribute layout below, so Draw only has to
    // bind the array. GL_ARRAY_BUFFER is not remembered, which is why Draw binds that buffer again
    // before filling it.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indices);
    using Vertex = Ui::CanvasVertex;
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<void*>(offsetof(Vertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<void*>(offsetof(Vertex, uv)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<void*>(offsetof(Vertex, color)));
    glBindVertexArray(0);
}

CanvasPass::~CanvasPass()
{
    glDeleteTextures(static_cast<GLsizei>(_pages.size()), _pages.data());
    glDeleteBuffers(1, &_indices);
    glDeleteBuffers(1, &_vertices);
    glDeleteVertexArrays(1, &_vao);
}

int CanvasPass::Draw(Vec2 screenSize, const std::function<GLuint(const Ui::CanvasBatch&)>& textureOf)
{
    const Ui::CanvasDrawList& list = Ui::CanvasDrawList::Current();
    const auto pages = Ui::AtlasPage::All();
    for (size_t i = 0; i < pages.size(); ++i) {
        if (i == _pages.size()) {
            GLuint id = 0;
            glGenTextures(1, &id);
            glBindTexture(GL_TEXTURE_2D, id);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
            glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, Ui::AtlasPage::Size, Ui::AtlasPage::Size, 0, GL_RGBA,
                         GL_UNSIGNED_BYTE, nullptr);
            _pages.push_back(id);
            // The new texture has no defined contents yet, so the whole page is marked for
            // sending, whatever rows were marked before.
            pages[i].changed = true;
            pages[i].changedFromRow = 0;
            pages[i].changedToRow = Ui::AtlasPage::Size;
        }
        const Ui::AtlasPage& page = pages[i];
        if (page.changed && page.changedFromRow < page.changedToRow) {
            glBindTexture(GL_TEXTURE_2D, _pages[i]);
            glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
            // The page's first row is at the top; texture coordinates count v from that row, so the
            // rows go up as they are. Only the rows that changed are sent.
            const int from = std::max(0, page.changedFromRow);
            const int to = std::min(Ui::AtlasPage::Size, page.changedToRow);
            // Four bytes a pixel: for changed rows 8 to 12, four rows are sent, starting 8 * Size
            // * 4 bytes into the page.
            glTexSubImage2D(GL_TEXTURE_2D, 0, 0, from, Ui::AtlasPage::Size, to - from, GL_RGBA,
                            GL_UNSIGNED_BYTE, page.pixels.data() + size_t(from) * Ui::AtlasPage::Size * 4);
        }
    }
    // Comes before the early return below, so pages are uploaded and marked even when there is
    // nothing to draw.
    Ui::AtlasPage::MarkUploaded();
    if (list.batches.empty())
        return 0;

    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Alpha has factors of its own, so the framebuffer's opacity builds up as source + destination
    // * (1 - source) instead of the source alpha being multiplied by itself.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_SCISSOR_TEST);
    glUseProgram(_program.Id());
    glUniform2f(_program.Location("u_ScreenSize"), screenSize.x, screenSize.y);
    glUniform1i(_program.Location("u_Atlas"), 0);
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(_vao);
    glBindBuffer(GL_ARRAY_BUFFER, _vertices);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.vertices.size() * sizeof(Ui::CanvasVertex)),
                 list.vertices.data(), GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.indices.size() * sizeof(uint32_t)),
                 list.indices.data(), GL_STREAM_DRAW);
    int calls = 0;
    // Mirrors the uniform and the blend function, which must start out in agreement with it; the
    // loop changes them only when the kind of batch changes.
    bool isPremultiplied = false;
    glUniform1f(_program.Location("u_Premultiplied"), 0);
    for (const Ui::CanvasBatch& batch : list.batches) {
        if (batch.indexCount == 0)
            continue;
        // The callback runs in the middle of drawing, so it must leave the program, vertex array
        // and blend state alone. It may bind textures on unit 0, as the batch's own is bound
        // afterwards.
        const GLuint texture = batch.texture ? textureOf(batch)
                               : batch.page >= 0 && batch.page < static_cast<int>(_pages.size())
                                   ? _pages[batch.page]
                                   : 0;
        if (!texture)
            continue;
        if (isPremultiplied != static_cast<bool>(batch.texture)) {
            isPremultiplied = static_cast<bool>(batch.texture);
            glUniform1f(_program.Location("u_Premultiplied"), isPremultiplied ? 1 : 0);
            // A texture that cameras drew counts as already multiplied by its alpha, so its colour
            // is added whole; multiplying again would darken translucent parts.
            glBlendFuncSeparate(isPremultiplied ? GL_ONE : GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE,
                                GL_ONE_MINUS_SRC_ALPHA);
        }
        // Rounds outwards so that partly covered pixels stay: a clip from 10.4 to 20.2 starts at
        // 10 and is 11 wide.
        const auto x = static_cast<GLint>(std::floor(batch.clip.min.x));
        const auto y = static_cast<GLint>(std::floor(batch.clip.min.y));
        glScissor(x, y, static_cast<GLsizei>(std::ceil(batch.clip.Max().x)) - x,
                  static_cast<GLsizei>(std::ceil(batch.clip.Max().y)) - y);
        glBindTexture(GL_TEXTURE_2D, texture);
        // The last argument is an offset in bytes into the index buffer: first index 6 gives 24.
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.indexCount), GL_UNSIGNED_INT,
                       reinterpret_cast<void*>(size_t(batch.firstIndex) * sizeof(uint32_t)));
        ++calls;
    }
    glBindVertexArray(0);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
    return calls;
}

} // namespace Engine
