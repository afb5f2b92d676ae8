; Bank 3E.

  bank $3E
  include "object_spawning.asm"
  include "child_templates.asm"
  include "bank32_templates.asm"
  include "bank32_child_records.asm"
  include "bank31_templates.asm"
  include "object_set_loading.asm"
  include "level_templates.asm"
  include "boss_templates.asm"
  include "bank30_late_templates.asm"
  include "object_sets.asm"
  include "walker_projectile_records.asm"
  include "bank33_templates.asm"
  ; bank 31: the patrolling walker and the charging patroller
  include "walker_and_patroller_templates.asm"
  ; the throwers of types 0x1B and 0x1C
  include "thrower_templates.asm"
  ; the lifting pair, hovering droppers and falling blocks of bank 31
  include "pair_templates.asm"
  include "leaper_and_grabber_templates.asm"
  ; the hovering diver of type 0x35
  include "hovering_diver_templates.asm"
  ; the walker and the level-end trigger of bank 34 and its children
  include "bank34_templates.asm"
  ; the arena of the lifting flyer (type 0x38) and its swaying objects (0x39)
  include "lifting_flyer_templates.asm"
  ; the arena opponent of type 0x39 (template 45D9)
  include "arena_opponent_templates.asm"
  ; the group leader (type 0x42) and the children of the group
  include "group_templates.asm"
  ; the flyer spawners of the arena opponent's arena, their flyers and the
  ; opponent's landing fragments
  include "flyer_spawner_templates.asm"
  ; the grabber of type 0x3C (bank 33)
  include "arena_grabber_template.asm"
  ; the charger of type 0x3D (bank 33)
  include "arena_charger_template.asm"
  ; the bomb child of type 0x3F (bank 33)
  include "bomb_child_records.asm"
  ; the dropper of type 0x3E (bank 33)
  include "arena_dropper_template.asm"
  ; the blasts, debris and falling piece of type 0x3F (bank 33)
  include "bomber_children_records.asm"
  ; the bomber of type 0x3F (bank 33)
  include "bomber_template.asm"
  ; the thrown child of type 0x46 and the hopping effect (bank 34)
  include "thrown_child_templates.asm"
  ; the rising column (type 0x45), the floor walkers (type 0x46) and the
  ; rightward carrier (type 0x48) of bank 34
  include "column_walkers_carrier_templates.asm"
  ; the platforms and switch-following object (type 0x42), the up-and-down
  ; object (0x43) and the stepped object (0x49) of bank 34
  include "platform_and_cycle_templates.asm"
  ; the type-0x44 object of bank 34
  include "stager_template.asm"
  ; the type-0x47 object that the defeated type-0x44 object releases
  include "stager_release_records.asm"
