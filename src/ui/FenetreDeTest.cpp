/*
 * Lets tests run windows without a user: the dialog, box and launcher classes record each call
 * instead of showing or starting anything, while Repondeur answers real modal windows from a
 * timer. The helpers around them set up, read or clean up the state that the tests look at.
 */
#include "ui/FenetreDeTest.h"

#include <QWidget>
#include <filesystem>

#include "ui/TexteFenetre.h"

namespace morvalis::test {

std::optional<FichierChoisiQt> DialoguesRepondus::Afficher(QWidget*, const DemandeFichier& demande) {
  demandes.push_back(demande);
  // With no answer left, the dialog counts as cancelled.
  if (reponses.empty()) return std::nullopt;
  const Reponse reponse = reponses.front();
  reponses.pop_front();
  if (reponse.annulee) return std::nullopt;
  return reponse.choix;
}

QStringList FenetresVisibles() {
  QStringList noms;
  for (const QWidget* fenetre : QApplication::topLevelWidgets())
    if (fenetre->isVisible()) noms << fenetre->objectName();
  // Qt promises no order for its top-level widgets.
  noms.sort();
  return noms;
}

void BoitesVues::Afficher(std::string_view texte, std::string_view titre, bool iconeCritique) {
  boites.push_back(
      {DepuisWindows1252(texte), DepuisWindows1252(titre), iconeCritique, FenetresVisibles()});
}

bool BilansVus::Afficher(QWidget*, const BilanAvecFichiers& bilan) {
  bilans.push_back({bilan, FenetresVisibles()});
  if (pendant) pendant();
  return voirJournal;
}

bool LanceurEnregistre::Demarrer(const std::string& chemin) {
  demarres.push_back(chemin);
  std::error_code erreur;
  // A missing file gives false: the overload with an error code does not throw.
  return std::filesystem::is_regular_file(chemin, erreur);
}

EtatFenetreDeTest::EtatFenetreDeTest() {
  InitialiserGlobales(etat);
  etat.ModeInteractif = true;
}

Repondeur::Repondeur(std::function<void(QWidget*)> reponse) {
  // Fires once an event loop runs, thus inside the modal window's exec; with none open, `vu` stays
  // false.
  QTimer::singleShot(0, this, [this, reponse = std::move(reponse)] {
    QWidget* modale = QApplication::activeModalWidget();
    if (modale == nullptr) return;
    vu = true;
    reponse(modale);
  });
  garde_.setSingleShot(true);
  connect(&garde_, &QTimer::timeout, this, [this] {
    gardeDeclenchee = true;
    if (QWidget* modale = QApplication::activeModalWidget()) modale->close();
  });
  // Ends a test that would otherwise block for good in exec.
  garde_.start(30000);
}

void SupprimerFenetresFermees() {
  // processEvents can leave deferred deletions waiting, so they are sent by hand.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QString Q(const std::string& texte) { return QString::fromStdString(texte); }

QPointF PositionSurPlan(const PlanPoints& plan, double est, double nord) {
  const PositionEcran position = plan.Modele().VersEcran(est, nord);
  return {position.x, position.y};
}

}  // namespace morvalis::test

namespace morvalis::test {

QString Racine(const DossierTemporaire& dossier) {
  // "x" need not exist; it only gives a path whose parent is the folder.
  return Q(std::filesystem::path(dossier.Chemin("x")).parent_path().string());
}

}  // namespace morvalis::test
