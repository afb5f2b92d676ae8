; The defeat puff of every object type: the starts (state $0A), which turn the
; object into a 36-frame puff of six frames that neither touches the player
; nor strikes or is struck by other objects, the puff itself (state $3A),
; which frees the slot at its end, and its twin that hands a level-placed
; object back to the object map. The starts run the puff's first frame in
; their own update. Entered through the far jumps of the home bank; every one
; leaves through restore_saved_bank.

OBJ_STATE_PUFF equ $3A
PUFF_SOUND equ $19
PICKUP_TEMPLATE equ $4B67           ; child template of bank 3E

; The start without a change of the counter flags: the object may come back
; through the object map when the window releases it.
  org $517C
defeat_puff_start:
  ld a, OBJ_STATE_PUFF
  ldh (h_obj_state), a
  jr defeat_puff_set_up

; The start with a pickup dropped where the object was (objects of type 0
; drop none; nothing when every slot is in use).
  org $519A
defeat_puff_start_with_pickup:
  ldh a, (h_obj_type)
  and a
  jr z, defeat_puff_start_for_good
  ld bc, PICKUP_TEMPLATE
  call spawn_child_object

; The start that clears the counter flags' low four bits: released by the
; window, the object never comes back.
defeat_puff_start_for_good:
  ld a, OBJ_STATE_PUFF
  ldh (h_obj_state), a
  ldh a, (h_obj_counter_flags)
  and $F0
  ldh (h_obj_counter_flags), a
defeat_puff_set_up:
  ld hl, h_obj_work + 1
  vanish_animation_set_up
  ld l, low(h_obj_flags)
  res OBJ_FLAG_STRIKES, (hl)
  set OBJ_FLAG_NOT_STRUCK, (hl)
  ld a, PUFF_SOUND
  ldh (h_sfx_request + 1), a

; Once a frame: out of the contact pass, the animation step, and the slot
; freed when the puff's frames run out; the object map is not changed.
defeat_puff:
  ld a, PRESTEP_COUNTDOWN_1
  ldh (h_obj_prestep), a
  call animation_step
  ld hl, h_obj_work + 1
  dec (hl)
  jp nz, restore_saved_bank
  xor a
  ldh (h_obj_flags), a
  jp restore_saved_bank

; The puff whose end hands the object back to the object map, armed to come
; back when its part of the level streams in again: every object, a child
; too, whose identifier (0 or its parent's) names no entry of its own.
  org $5184
defeat_puff_to_map:
  ld a, PRESTEP_COUNTDOWN_1
  ldh (h_obj_prestep), a
  call animation_step
  ld hl, h_obj_work + 1
  dec (hl)
  jr nz, .done
  ld hl, h_obj_map_ref + 1
  call mark_object_map_entry
.done:
  jp restore_saved_bank

; The animation step of the object in h_obj, called by the puffs and the
; vanishing handler: at each end of h_obj_timer the work byte h_obj_work
; steps down by 2 (12 again after 2) and picks the pair that ends at its old
; value less 1. Changes HL and the flags; on a step also A, B (0) and C.
  org $51E1
animation_step:
  ld hl, h_obj_timer
  dec (hl)
  ret nz
  ld l, low(h_obj_work)
  dec (hl)
  ld c, (hl)                        ; the pair's duration: table + old value - 1
  dec (hl)
  jr nz, .next_pair
  ld (hl), 12
.next_pair:
  ld b, 0
  ld hl, animation_pairs
  load_animation_pair
  ret

animation_pairs:                    ; frame, duration
  db 5, 9
  db 4, 9
  db 3, 6
  db 2, 5
  db 1, 4
  db 0, 3
