/*
 * Turns the DPI settings of an ini file into one scale factor, and serves the numbers, images,
 * fonts and text drawing that depend on it. VxDpi reads a setting at first use and keeps it until
 * Reset builds a new object. VxPngPool and VxFontPool ask VxDpi for the scale when they make an
 * image or font, then answer later requests from their maps, so what they hold keeps the scale it
 * was made with. The text drawing adjusts its rectangles to the face chosen by VxFontPool. Images
 * and font handles given out stay owned by the pools.
 */
#include "VxDpi.h"

#include "VxBitmap.h"
#include "VxResources.h"

#include "profile/Profile.h"
#include "registry/RegKey.h"

#include <QFileInfo>

#include <atomic>
#include <cmath>
#include <cstring>
#include <mutex>

namespace vx {

namespace {

const char kSection[] = "basesetting";
constexpr int kPerMonitorAwareV2 = -4;
std::unique_ptr<VxDpi> g_dpi;
std::mutex g_dpiLock;
// Awareness value of the current thread, 0 outside a scope; DpiAwarenessScope records it here and
// makes no system call.
thread_local int t_awareness = 0;

} // namespace

VxDpi &VxDpi::Instance()
{
    std::lock_guard<std::mutex> lock(g_dpiLock);
    if (!g_dpi)
        g_dpi.reset(new VxDpi);
    return *g_dpi;
}

// Drops the cached settings by replacing the object. The old one is destroyed, so a reference
// taken from Instance before must not be used afterwards.
void VxDpi::Reset()
{
    std::lock_guard<std::mutex> lock(g_dpiLock);
    g_dpi.reset(new VxDpi);
}

VxDpi::VxDpi() = default;

QString VxDpi::SettingsPath() const
{
    return VxResourceSettings::Instance().ProgramFolder() + QStringLiteral("/ressrc/chs/dpisetting.ini");
}

// A cache of -1 means "not read yet"; a setting whose value is itself -1 is therefore read again
// on the next call.
int VxDpi::intValue(const char *key, int def, int *cache)
{
    if (*cache == -1)
        *cache = fmplat::profile::GetInt(QString::fromLatin1(kSection), QString::fromLatin1(key), def, SettingsPath());
    return *cache;
}

QString VxDpi::textValue(const char *key, const char *def, int capacity)
{
    QString out;
    fmplat::profile::GetString(QString::fromLatin1(kSection), QString::fromLatin1(key), QString::fromLatin1(def),
                               &out, uint32_t(capacity), SettingsPath());
    return out;
}

int VxDpi::Mode() { return intValue("mode", 2, &m_mode); }

bool VxDpi::IsSupportedProcess()
{
    if (m_supported == -1) {
        const QString list = textValue("supportprocess", "Trevtray", 260);
        const QString name = VxResourceSettings::Instance().ProgramName();
        // The name is searched for as a case-sensitive substring of the list. The empty test is
        // needed because an empty string counts as contained in every list.
        m_supported = !name.isEmpty() && list.contains(name) ? 1 : 0;
    }
    return m_supported == 1;
}

bool VxDpi::IsEnabled()
{
    if (m_enabled == -1) {
        // The awareness calls of either mode always exist on this platform.
        const bool on = intValue("switch", 0, &m_switch) != 0 && (Mode() == 1 || Mode() == 2);
        // A nonzero debug setting enables scaling whatever the switch and the mode say.
        m_enabled = (on || intValue("debug", 0, &m_debug) != 0) ? 1 : 0;
    }
    return m_enabled == 1;
}

const std::vector<float> &VxDpi::Rates()
{
    if (!m_ratesRead) {
        // Set before parsing, so a list without a usable number stays empty instead of being read
        // again at each call.
        m_ratesRead = true;
        const QString text = textValue("supportrate", "1.0|1.2|1.5", 260);
        for (const QString &part : text.split(QLatin1Char('|'), Qt::SkipEmptyParts)) {
            bool ok = false;
            const float rate = part.trimmed().toFloat(&ok);
            if (ok)
                m_rates.push_back(rate);
        }
    }
    return m_rates;
}

float VxDpi::GetScale()
{
    int dpi = 96;
    if (intValue("debug", 0, &m_debug) != 0) {
        dpi = IsSupportedProcess() ? intValue("debugdpi", 96, &m_debugDpi) : 96;
    } else {
        // 0 marks a DPI not measured yet. A process off the list counts as 96 DPI, which is a
        // ratio of 1.0.
        if (m_measuredDpi == 0)
            m_measuredDpi = IsSupportedProcess() ? dpiSetting() : 96;
        dpi = m_measuredDpi;
    }
    const float ratio = float(dpi) / 96.0f;
    const std::vector<float> &rates = Rates();
    for (auto it = rates.rbegin(); it != rates.rend(); ++it) {
        if (ratio >= *it)
            return *it < 1.0f ? 1.0f : *it;
    }
    return 1.0f;
}

// The result is cut towards zero: 13 at scale 1.2 is 15.6 and becomes 15.
int VxDpi::Scale(int n) { return IsEnabled() ? int(float(n) * GetScale()) : n; }

int VxDpi::ScaleIfAware(bool aware, int n) { return aware && IsEnabled() ? Scale(n) : n; }

// Acts in mode 2 alone. The previous value is saved so that scopes can nest; they must end on the
// thread that opened them, in reverse order.
DpiAwarenessScope::DpiAwarenessScope(bool enter)
{
    if (enter && VxDpi::Instance().IsEnabled() && VxDpi::Instance().Mode() == 2) {
        m_previous = t_awareness;
        t_awareness = kPerMonitorAwareV2;
        m_entered = true;
    }
}

DpiAwarenessScope::~DpiAwarenessScope()
{
    if (m_entered)
        t_awareness = m_previous;
}

int DpiAwarenessScope::CurrentContext() { return t_awareness; }

// --- PNG pool ---

VxPngPool &VxPngPool::Instance()
{
    static VxPngPool pool;
    return pool;
}

// The pool keeps ownership, and the pointer is good until Clear. A failed load is not remembered,
// so the next call tries again.
plus::Image *VxPngPool::GetPng(int id)
{
    auto it = m_images.find(id);
    if (it != m_images.end())
        return it->second.get();
    QByteArray bytes;
    if (!GetResourceData(std::uint32_t(id), &bytes, kTypePng, true))
        return nullptr;
    std::unique_ptr<plus::Image> image = plus::Bitmap::FromBytes(bytes);
    if (!image || image->GetLastStatus() != plus::Ok)
        return nullptr;
    return (m_images[id] = std::move(image)).get();
}

// Answers null when the caller should fall back to the unscaled image: at scale 1.0, or without a
// file near enough. The scale argument is written only on success.
plus::Image *VxPngPool::GetDpiPng(int id, double *scale)
{
    auto it = m_dpiImages.find(id);
    if (it != m_dpiImages.end()) {
        if (scale)
            *scale = m_dpiScales[id];
        return it->second.get();
    }
    const float s = VxDpi::Instance().GetScale();
    if (s == 1.0f)
        return nullptr;
    const VxResourceSettings &settings = VxResourceSettings::Instance();
    const QString folder = settings.ProgramFolder() + QStringLiteral("/ressrc/chs/dpiimg");
    const QString module = settings.ModuleName();
    // For id 42 at rate 1.5 the path ends in dpiimg/1.5/, the module name, then /42_1.5.png.
    auto candidate = [&](float r) {
        return QString::asprintf("%s/%.1f/%s/%d_%.1f.%s", folder.toUtf8().constData(), double(r),
                                 module.toUtf8().constData(), id, double(r), "png");
    };
    float chosen = 0;
    if (QFileInfo::exists(candidate(s))) {
        chosen = s;
    } else {
        float bestDiff = 0;
        for (const float r : VxDpi::Instance().Rates()) {
            if (r == s || r <= 1.0f || !QFileInfo::exists(candidate(r)))
                continue;
            const float diff = std::fabs(r - s);
            // On equal distance the larger rate wins: for scale 1.5, 1.75 is preferred to 1.25.
            if (chosen == 0 || diff < bestDiff || (diff == bestDiff && r > chosen)) {
                chosen = r;
                bestDiff = diff;
            }
        }
        // A substitute must be no farther from the scale than 1.0 is. At scale 1.2 a 1.5 file is
        // 0.3 away against 0.2 and is refused; at 1.5 a 1.2 file is accepted.
        if (chosen == 0 || bestDiff > s - 1.0f)
            return nullptr;
    }
    QByteArray bytes;
    if (!ReadWholeFile(candidate(chosen), &bytes))
        return nullptr;
    std::unique_ptr<plus::Image> image = plus::Bitmap::FromBytes(bytes);
    if (!image || image->GetLastStatus() != plus::Ok)
        return nullptr;
    // Records the rate of the file, which may differ from GetScale, so that the caller can work
    // out the remaining stretch.
    m_dpiScales[id] = double(chosen);
    if (scale)
        *scale = double(chosen);
    return (m_dpiImages[id] = std::move(image)).get();
}

// Destroys the images, so pointers from GetPng and GetDpiPng are invalid after this.
void VxPngPool::Clear()
{
    m_images.clear();
    m_dpiImages.clear();
    m_dpiScales.clear();
}

// --- Font pool ---

namespace {

bool registryHasFont(fmplat::reg::RegKey &key, const char16_t *name)
{
    QString value;
    return key.IsOpen() && key.QueryString(QString::fromStdU16String(name), &value) == 0 && value.size() <= 260;
}

} // namespace

VxFontPool &VxFontPool::Instance()
{
    static VxFontPool pool;
    return pool;
}

// Picks the first installed face in order of preference. Both Chinese and English value names are
// tried because Windows registers fonts under localised names; if nothing matches, the initial
// face stays.
VxFontPool::VxFontPool()
{
    fmplat::reg::RegKey key;
    key.Open(fmplat::reg::Hive::LocalMachine, QStringLiteral("SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion\\Fonts"));
    WString face = u"宋体";
    if (registryHasFont(key, u"微软雅黑 (TrueType)"))
        face = u"微软雅黑";
    else if (registryHasFont(key, u"Microsoft YaHei (TrueType)") ||
             registryHasFont(key, u"Microsoft YaHei (TrueType) & Microsoft YaHei UI (TrueType)") ||
             registryHasFont(key, u"Microsoft YaHei & Microsoft YaHei UI (TrueType)"))
        face = u"Microsoft YaHei";
    else if (registryHasFont(key, u"宋体 & 新宋体 (TrueType)"))
        face = u"宋体";
    else if (registryHasFont(key, u"SimSun & NSimSun (TrueType)"))
        face = u"SimSun";
    SetDefaultFont(face, -12);
}

bool VxFontPool::IsYaHeiFace() const { return m_face == u"微软雅黑" || m_face == u"Microsoft YaHei"; }

// Handles obtained earlier from GetFont are deleted here, so callers must fetch them again.
void VxFontPool::SetDefaultFont(const WString &face, int height)
{
    m_face = face;
    m_defaultHeight = height;
    LOGFONTW lf;
    GetObjectW(GetStockObject(DEFAULT_GUI_FONT), sizeof lf, &lf);
    lf.lfHeight = height;
    // Clearing the whole array and copying at most LF_FACESIZE - 1 characters keeps the name
    // null-terminated.
    std::memset(lf.lfFaceName, 0, sizeof lf.lfFaceName);
    for (std::size_t i = 0; i < face.size() && i < LF_FACESIZE - 1; ++i)
        lf.lfFaceName[i] = face[i];
    lf.lfQuality = IsYaHeiFace() ? CLEARTYPE_QUALITY : ANTIALIASED_QUALITY;
    m_logFont = lf;
    HFONT font = CreateFontIndirectW(&lf);
    if (m_defaultFont && m_defaultFont != font)
        DeleteObject(m_defaultFont);
    m_defaultFont = font;
    // Fonts made from the old default go with it.
    for (auto &entry : m_fonts)
        if (entry.second != m_defaultFont)
            DeleteObject(entry.second);
    m_fonts.clear();
    // Key 0 is code 0 without DPI scaling, so GetFont(0, false) answers the default font itself.
    m_fonts[0] = m_defaultFont;
}

// The low bits of the code give italic (1), underline (2) and bold (4); the high byte is a signed
// size step. Bit 31 of the key separates scaled fonts from unscaled ones.
HFONT VxFontPool::GetFont(std::uint16_t code, bool dpiAware)
{
    const std::uint32_t key = std::uint32_t(code) | (dpiAware ? 0x80000000u : 0u);
    auto it = m_fonts.find(key);
    if (it != m_fonts.end())
        return it->second;
    LOGFONTW lf = m_logFont;
    lf.lfWeight = (code & 0x4) ? FW_BOLD : FW_NORMAL;
    lf.lfUnderline = (code & 0x2) ? 1 : 0;
    lf.lfItalic = (code & 0x1) ? 1 : 0;
    // Heights are negative, so subtracting a positive step enlarges the font: code 0x0204 with
    // default -12 gives bold at -14, or -21 when scaled by 1.5.
    lf.lfHeight = m_defaultHeight - int(std::int8_t((code >> 8) & 0xFF));
    if (dpiAware)
        lf.lfHeight = int(float(lf.lfHeight) * VxDpi::Instance().GetScale());
    HFONT font = CreateFontIndirectW(&lf);
    if (font)
        m_fonts[key] = font;
    return font;
}

// Inverse of the size step in GetFont: a -14 font against -12 gives 2. A null font gives 0.
int VxFontPool::GetHeightDifference(HFONT font, bool dpiAware)
{
    int base = m_defaultHeight;
    if (dpiAware)
        base = int(float(base) * VxDpi::Instance().GetScale());
    LOGFONTW lf;
    if (!font || !GetObjectW(font, sizeof lf, &lf))
        return 0;
    return base - lf.lfHeight;
}

int VxFontPool::DrawTextCentered(HDC dc, const char16_t *text, int count, const RECT &rect)
{
    RECT r = rect;
    if (IsYaHeiFace()) {
        LOGFONTW lf;
        HFONT current = static_cast<HFONT>(GetCurrentObject(dc, GdiObject::Kind::Font));
        const int d = current && GetObjectW(current, sizeof lf, &lf) ? m_defaultHeight - lf.lfHeight : 0;
        // Without DT_VCENTER the text hangs from the top edge, so moving the rectangle moves the
        // text. A -14 font has d = 2 and goes up 9 pixels; the default font goes up 3.
        r.top -= 3 * d + 3;
        r.bottom -= 3 * d + 3;
        // Keeps DrawTextW from clipping the text in a low rectangle: at least 16 pixels for a -12
        // default font, 22 when d is 2.
        const int minHeight = std::abs(m_defaultHeight) + 4 + 3 * d;
        if (r.bottom - r.top < minHeight)
            r.bottom = r.top + minHeight;
    }
    return DrawTextW(dc, text, count, &r, DT_SINGLELINE | DT_CENTER);
}

std::unique_ptr<plus::Font> VxFontPool::CreateGdiplusFont(HDC dc, HFONT font)
{
    if (!dc)
        return nullptr;
    return std::make_unique<plus::Font>(dc, font);
}

// Later tests override earlier ones, so DT_RIGHT wins over DT_CENTER and DT_BOTTOM over
// DT_VCENTER.
plus::StringFormat StringFormatFromDrawText(UINT format)
{
    plus::StringFormat sf;
    if (format & DT_CENTER)
        sf.SetAlignment(plus::StringAlignmentCenter);
    if (format & DT_VCENTER)
        sf.SetLineAlignment(plus::StringAlignmentCenter);
    if (format & DT_SINGLELINE)
        sf.SetFormatFlags(plus::StringFormatFlagsLineLimit);
    if (format & DT_RIGHT)
        sf.SetAlignment(plus::StringAlignmentFar);
    if (format & DT_BOTTOM)
        sf.SetLineAlignment(plus::StringAlignmentFar);
    SetTrimmingFromDrawText(sf, format);
    return sf;
}

void SetTrimmingFromDrawText(plus::StringFormat &sf, UINT format)
{
    if (format & DT_END_ELLIPSIS)
        sf.SetTrimming(plus::StringTrimmingEllipsisCharacter);
    if (format & DT_WORD_ELLIPSIS)
        sf.SetTrimming(plus::StringTrimmingEllipsisWord);
    if (format & DT_PATH_ELLIPSIS)
        sf.SetTrimming(plus::StringTrimmingEllipsisPath);
}

// Composes a black halo and the coloured text off screen, then blends the result onto dc. Answers
// 0 for a null dc or when a bitmap cannot be created, as with an empty rectangle.
int DrawGlowText(HDC dc, const WString &text, RECT rect, UINT format, int renderingHint)
{
    VxFontPool &fonts = VxFontPool::Instance();
    if (!fonts.IsYaHeiFace()) {
        rect.top -= 1;
        rect.bottom += 1;
    }
    const int w = rect.right - rect.left, h = rect.bottom - rect.top;
    CVxBitmap canvas, second;
    if (!dc || !canvas.Create(w, h) || !second.Create(w, h))
        return 0;
    const COLORREF tc = GetTextColor(dc);
    const plus::SolidBrush colour(plus::Color(254, BYTE(GetRValue(tc)), BYTE(GetGValue(tc)), BYTE(GetBValue(tc))));
    HFONT font = static_cast<HFONT>(GetCurrentObject(dc, GdiObject::Kind::Font));
    {
        // The canvas leaves the memory context before it is blended.
        CanvasDc memory(canvas.handle);
        HGDIOBJ oldFont = font ? SelectObject(memory.dc(), font) : nullptr;
        std::unique_ptr<plus::Font> gfont = fonts.CreateGdiplusFont(memory.dc(), font);
        const plus::StringFormat sf = StringFormatFromDrawText(format);
        const QString qtext = ToQString(text);
        const plus::RectF layout{0, 0, qreal(w), qreal(h)};
        {
            plus::Graphics g(memory.dc());
            g.SetTextRenderingHint(renderingHint);
            if (gfont) {
                struct Layer {
                    qreal factor, dx, dy;
                };
                const Layer layers[] = {{0.5, 0, 0}, {0.5, 0.5, 0.5}, {0.5, 0.5, 0.5}, {0.75, 0.5, 0.5}};
                const plus::SolidBrush black(plus::Color(0xFF000000u));
                g.SetInterpolationMode(plus::InterpolationModeHighQuality);
                for (const Layer &layer : layers) {
                    // The text is drawn reduced and stretched back to full size below, and that
                    // interpolation makes the blur. The minimum of 1 matters for tiny sizes: a
                    // width of 1 at factor 0.5 would be cut to 0.
                    plus::Bitmap halo(std::max(1, int(layer.factor * w)), std::max(1, int(layer.factor * h)));
                    {
                        plus::Graphics hg(&halo);
                        hg.TranslateTransform(layer.dx, layer.dy);
                        hg.ScaleTransform(layer.factor, layer.factor);
                        hg.SetTextRenderingHint(4);
                        hg.DrawString(qtext, *gfont, layout, &sf, black);
                    }
                    g.DrawImage(&halo, layout);
                }
            }
            const plus::Font plain(memory.dc(), font);
            // The second pass strengthens the partly transparent edges of the letters over the
            // halo.
            for (int i = 0; i < 2; ++i)
                g.DrawString(qtext, gfont ? *gfont : plain, layout, &sf, colour);
        }
        if (oldFont)
            SelectObject(memory.dc(), oldFont);
    }
    AlphaBlendBitmap(dc, rect.left, rect.top, w, h, canvas, 0, 0, w, h, 255);
    return 1;
}

// Loads nothing and answers false, so UnloadDwmFunctions has nothing to release.
bool LoadDwmFunctions() { return false; }
void UnloadDwmFunctions() {}

} // namespace vx
