; The dropped pickup (type 0; templates 3E:4B67 and 3E:4B7C) and the handler
; of the empty level templates, which frees its object as the pickup's last
; states do: a cleared h_obj_flags goes back to the slot as a free slot.

PICKUP_HUNDRED_KIND equ $33
PICKUP_HUNDRED_ATTR equ $10
PICKUP_AGE_LIMIT equ 150        ; the age saturates here, the delay is then 9
PICKUP_PRESTEP_HOLD equ $81     ; out of the contact passes for one update
PICKUP_SPIN_FRAMES equ 4

  org $74C1
free_empty_template_object:
  xor a
  ldh (h_obj_flags), a
  ret

; The initialiser of the plain pickup: kept out of the contact passes for this
; update, the update handler from now on, and one time in 64 (h_frame_tick - 1
; a multiple of 64) a hundred pickup, the props' bits 6-7 kept. Then the
; update itself.
  org $74C5
start_pickup:
  ld a, PICKUP_PRESTEP_HOLD
  ldh (h_obj_prestep), a
  set_object_handler pickup_update
  ldh a, (h_frame_tick)
  dec a
  and $3F
  jr nz, pickup_update
  ld a, PICKUP_HUNDRED_ATTR
  ldh (h_obj_attr), a
  ld hl, h_obj_props
  ld a, (hl)
  and $C0
  or PICKUP_HUNDRED_KIND
  ld (hl), a

; Every update: at half rate (h_obj_substate not 0) nothing on odd frames; the
; age h_pickup_age up to 150 chooses the spin's delay (3 below 50, 5 below
; 100, 7 up to 150, 9 once it stays there); the spin runs frames 0-3 with
; h_obj_work counting the frames left; then the state's routine.
pickup_update:
  ldh a, (h_obj_substate)
  and a
  jr z, .age
  ldh a, (h_frame_tick)
  rra
  ret c
.age:
  ld hl, h_pickup_age
  ld a, (hl)
  cp PICKUP_AGE_LIMIT
  ld b, 9
  jr nc, .spin
  inc a
  ld (hl), a
  ld b, 3
  cp 50
  jr c, .spin
  ld b, 5
  cp 100
  jr c, .spin
  ld b, 7
.spin:
  ld hl, h_obj_timer
  dec (hl)
  jr nz, .dispatch
  ld (hl), b
  ld l, low(h_obj_work)
  dec (hl)
  ld l, low(h_obj_frame)
  jr z, .wrap
  inc (hl)
  jr .dispatch
  org $751E                     ; zero bytes before: the rst $28 falls at 7528
.wrap:
  ld a, (hl)
  sub PICKUP_SPIN_FRAMES - 1
  ld (hl), a
  ld l, low(h_obj_work)
  ld (hl), PICKUP_SPIN_FRAMES
.dispatch:
  ldh a, (h_obj_state)
  rst $28
