// The help pages, read from the resources the way the help window reads them.
#include "platform/qt/help/HelpResources.h"

#include <QDir>
#include <QFile>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>

namespace quintrix {

namespace {

// Parses a page as the text browser does, so that what the checks find is what the reader gets.
template <typename F>
void ForEachFragment(const QUrl& page, F&& visit) {
    QFile file(ResourcePathOf(page));
    // A page that can't be opened is never visited, so AnchorsOf, LinksOf and PicturesOf return
    // empty lists for it.
    if (!file.open(QIODevice::ReadOnly)) return;
    QTextDocument document;
    document.setHtml(QString::fromUtf8(file.readAll()));
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            // One link can span several fragments, for example when a word in it is bold, so
            // `visit` may meet the same address more than once.
            if (it.fragment().isValid()) visit(it.fragment().charFormat());
        }
    }
}

}  // namespace

HelpPlace HelpPlaceOf(const std::string& topic) {
    const std::size_t hash = topic.find('#');
    if (hash == std::string::npos) return {topic, {}};
    // In "game_menu#hint" the hash is at 9: the page is the first 9 characters, the anchor starts
    // at 10. A topic ending in '#' gets an empty anchor, the top of the page.
    return {topic.substr(0, hash), topic.substr(hash + 1)};
}

QUrl HelpBaseUrl() {
    // The closing slash matters: without it resolved() would replace "help" and give
    // qrc:/rules.html.
    return QUrl("qrc:/help/");
}

QString ResourcePathOf(const QUrl& url) {
    // Only the path is taken, so a fragment on the URL has no effect here.
    return ":" + url.path();
}

QUrl HelpUrlOf(const std::string& topic) {
    const HelpPlace place = HelpPlaceOf(topic);
    QUrl url = HelpBaseUrl().resolved(QUrl(QString::fromStdString(place.Page) + ".html"));
    if (!place.Anchor.empty()) url.setFragment(QString::fromStdString(place.Anchor));
    return url;
}

bool HelpTopicExists(const std::string& topic) {
    const HelpPlace place = HelpPlaceOf(topic);
    // Without this an empty page name would be looked up as ".html".
    if (place.Page.empty()) return false;
    QUrl page = HelpUrlOf(topic);
    page.setFragment(QString());
    if (!QFile::exists(ResourcePathOf(page))) return false;
    // The page is parsed only when the topic names a place on it; the anchor must match exactly,
    // case included.
    return place.Anchor.empty() || AnchorsOf(page).contains(QString::fromStdString(place.Anchor));
}

QStringList HelpPageNames() {
    return QDir(":/help").entryList({"*.html"}, QDir::Files, QDir::Name);
}

QStringList AnchorsOf(const QUrl& page) {
    QStringList anchors;
    ForEachFragment(page, [&anchors](const QTextCharFormat& format) {
        if (format.isAnchor()) anchors += format.anchorNames();
    });
    return anchors;
}

QList<QUrl> LinksOf(const QUrl& page) {
    QList<QUrl> links;
    ForEachFragment(page, [&](const QTextCharFormat& format) {
        if (format.isAnchor() && !format.anchorHref().isEmpty()) {
            // A bare "#hint" resolves to this page's own address with that fragment, so links to
            // two places on one page are listed separately.
            const QUrl link = page.resolved(QUrl(format.anchorHref()));
            if (!links.contains(link)) links.push_back(link);
        }
    });
    return links;
}

QList<QUrl> PicturesOf(const QUrl& page) {
    QList<QUrl> pictures;
    ForEachFragment(page, [&](const QTextCharFormat& format) {
        if (format.isImageFormat()) {
            const QUrl picture = page.resolved(QUrl(format.toImageFormat().name()));
            if (!pictures.contains(picture)) pictures.push_back(picture);
        }
    });
    return pictures;
}

}  // namespace quintrix
