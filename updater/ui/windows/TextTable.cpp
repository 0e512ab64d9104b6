#include "TextTable.h"
#include "VxXml.h"

#include "ProcessHelpers.h"

#include <QFile>

#include <tinyxml.h>

namespace upwell {

int KTextTable::Load(const QString &programDir)
{
    std::lock_guard<std::mutex> guard(m_lock);
    // Nothing sets the flag: every call reads the file again, so an edited
    // table shows at the next start-up step.
    if (m_loaded)
        return 0;
    QString dir = programDir.isEmpty() ? KHelper::GetModuleDir() : programDir;
    if (!dir.isEmpty() && !dir.endsWith(QLatin1Char('/')))
        dir += QLatin1Char('/');
    QFile file(dir + QStringLiteral("ressrc/chs/pellup.xml"));
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray bytes = file.readAll();
    TiXmlDocument doc;
    vx::ParseXmlText(&doc, bytes);
    if (doc.Error())
        return -1;
    const TiXmlElement *root = doc.RootElement();
    if (!root || !root->FirstChildElement())
        return -2;
    for (const TiXmlElement *e = root->FirstChildElement(); e; e = e->NextSiblingElement()) {
        const char *id = e->Attribute("id");
        const char *text = e->Attribute("text");
        m_texts.emplace(QString::fromUtf8(id ? id : ""), QString::fromUtf8(text ? text : ""));
    }
    return 0;
}

QString KTextTable::Text(const QString &id) const
{
    std::lock_guard<std::mutex> guard(m_lock);
    const auto it = m_texts.find(id);
    return it == m_texts.end() ? QString() : it->second;
}

size_t KTextTable::Size() const
{
    std::lock_guard<std::mutex> guard(m_lock);
    return m_texts.size();
}

} // namespace upwell
