// Test doubles of the windows' surroundings: scripted file dialogs, boxes that remember which
// windows were on screen, a program start that only records, and a state that uses them.
#pragma once

#include <QApplication>
#include <QStringList>
#include <QTimer>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "state/DeclarationsGlobales.h"
#include "testing/EtatDeTest.h"
#include "testing/RegistreDeTest.h"
#include "ui/PlanPoints.h"
#include "ui/ServicesFenetre.h"

namespace morvalis::test {

// Answers each showing with the next scripted answer; nothing (a cancellation) once none is left.
class DialoguesRepondus : public DialogueFichier {
 public:
  std::optional<FichierChoisiQt> Afficher(QWidget* parent, const DemandeFichier& demande) override;
  void Repondre(const QString& nom, int indexFiltre) {
    reponses.push_back({false, FichierChoisiQt{nom, indexFiltre}});
  }
  // Several files chosen at once in an open dialog.
  void Repondre(const QStringList& noms, int indexFiltre) {
    reponses.push_back({false, FichierChoisiQt{noms.front(), indexFiltre, noms.mid(1)}});
  }
  void Annuler() { reponses.push_back({true, {}}); }

  struct Reponse {
    bool annulee;
    FichierChoisiQt choix;
  };
  std::deque<Reponse> reponses;
  std::vector<DemandeFichier> demandes;
};

// The object names of the visible top-level windows, sorted.
QStringList FenetresVisibles();

struct BoiteVue {
  QString texte;
  QString titre;
  bool iconeCritique;
  QStringList fenetresVisibles;
};

class BoitesVues : public BoiteMessage {
 public:
  void Afficher(std::string_view texte, std::string_view titre, bool iconeCritique) override;
  std::vector<BoiteVue> boites;
};

// Records each statistics box and the windows on screen with it, and answers "Voir le journal"
// when asked to. `pendant` runs while the box would be up.
class BilansVus : public BoiteBilan {
 public:
  bool Afficher(QWidget* parent, const BilanAvecFichiers& bilan) override;
  struct Vu {
    BilanAvecFichiers bilan;
    QStringList fenetresVisibles;
  };
  std::vector<Vu> bilans;
  bool voirJournal = false;
  std::function<void()> pendant;
};

// Records the paths; a start succeeds when the path names an existing file.
class LanceurEnregistre : public LanceurProgramme {
 public:
  bool Demarrer(const std::string& chemin) override;
  std::vector<std::string> demarres;
};

// A window-mode state with the doubles above, its value tables built.
struct EtatFenetreDeTest {
  EtatFenetreDeTest();
  ConsoleCapturee console;
  ConsoleCapturee erreurs;
  BoitesVues boites;
  BilansVus bilans;
  HorlogeFixe horloge;
  SystemeFichiersDefaillant fichiers;
  Services services{console, erreurs, boites, horloge, fichiers};
  EtatGlobal etat{services};
  DialoguesRepondus dialogues;
  RegistreDeTest registre;
  LanceurEnregistre lanceur;
  ServicesFenetre fenetre{dialogues, bilans, registre, lanceur, std::chrono::milliseconds(0)};
};

// Answers the next modal window from inside its event loop. Should no modal window show, or
// the answer not close it, the guard closes it, so that the test fails instead of hanging.
class Repondeur : public QObject {
 public:
  explicit Repondeur(std::function<void(QWidget*)> reponse);
  bool vu = false;
  bool gardeDeclenchee = false;

 private:
  QTimer garde_;
};

// Deletes the windows whose deletion was put off (closed dialogs).
void SupprimerFenetresFermees();

QString Q(const std::string& texte);

// Where a point of the ground stands on the plan, in the widget's coordinates.
QPointF PositionSurPlan(const PlanPoints& plan, double est, double nord);

}  // namespace morvalis::test

namespace morvalis::test {

// The scratch folder itself, without a trailing separator.
QString Racine(const DossierTemporaire& dossier);

}  // namespace morvalis::test
