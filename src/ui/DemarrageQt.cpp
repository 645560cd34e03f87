#include "ui/DemarrageQt.h"

#include <QLibraryInfo>
#include <QLocale>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "shell/MorvalisMain.h"

namespace morvalis {

namespace {

struct MessageRetenu {
  QtMsgType type;
  std::string categorie;
  QString texte;
};

// Qt calls its message handler through a plain function pointer, with no room for a context:
// what the handler needs lives here, set once before the application object is built. This is
// the program's one piece of state outside EtatGlobal.
struct Interception {
  Console* erreurs = nullptr;
  std::string messageFatal;
  QtMessageHandler precedent = nullptr;
  bool demarre = false;
  std::vector<MessageRetenu> retenus;
};

Interception& InterceptionQt() {
  static Interception interception;
  return interception;
}

void Transmettre(const Interception& interception, QtMsgType type,
                 const QMessageLogContext& contexte, const QString& texte) {
  if (interception.precedent != nullptr) {
    interception.precedent(type, contexte, texte);
    return;
  }
  const QByteArray ligne = qFormatLogMessage(type, contexte, texte).toLocal8Bit() + '\n';
  std::fwrite(ligne.constData(), 1, static_cast<std::size_t>(ligne.size()), stderr);
}

void TraiterMessageQt(QtMsgType type, const QMessageLogContext& contexte, const QString& texte) {
  Interception& interception = InterceptionQt();
  if (type == QtFatalMsg) {
    interception.erreurs->Ecrire(interception.messageFatal);
    // After our line, what Qt said on its way to the stop: the reason the window cannot start.
    for (const MessageRetenu& message : interception.retenus) {
      const QMessageLogContext contexteRetenu(nullptr, 0, nullptr, message.categorie.c_str());
      Transmettre(interception, message.type, contexteRetenu, message.texte);
    }
    Transmettre(interception, type, contexte, texte);
    // Qt does not come back from a fatal message: the process ends here, without the exit
    // handlers that would run while the application object still lives.
    std::fflush(nullptr);
    std::_Exit(kStatutErreurFatale);
  }
  if (interception.demarre) {
    Transmettre(interception, type, contexte, texte);
    return;
  }
  interception.retenus.push_back(
      {type, contexte.category != nullptr ? contexte.category : "", texte});
}

}  // namespace

void IntercepterMessagesQt(Console& erreurs, std::string_view messageFatal) {
  Interception& interception = InterceptionQt();
  interception.erreurs = &erreurs;
  interception.messageFatal = messageFatal;
  interception.precedent = qInstallMessageHandler(&TraiterMessageQt);
}

void TerminerDemarrageQt() {
  Interception& interception = InterceptionQt();
  interception.demarre = true;
  for (const MessageRetenu& message : interception.retenus) {
    const QMessageLogContext contexte(nullptr, 0, nullptr, message.categorie.c_str());
    Transmettre(interception, message.type, contexte, message.texte);
  }
  interception.retenus.clear();
}

bool InstallerTraductionsFrancaises(QApplication& application, QTranslator& traductions) {
  QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
  if (!traductions.load(QStringLiteral("qtbase_fr"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    return false;
  return application.installTranslator(&traductions);
}

}  // namespace morvalis
